#pragma once
// The equality rules of the boxes. Every rule receives the other box's value
// first and this box's value second, and compares component by component;
// the first failing component decides.
#include <vector>

#include "ZEMMathAxis.h"
#include "ZEMMathDirection.h"
#include "ZEMMathDirectionf.h"
#include "ZEMMathLine.h"
#include "ZEMMathPlane.h"
#include "ZEMMathPoint.h"
#include "ZEMMathPoint2D.h"
#include "ZEMMathPoint2Df.h"
#include "ZEMMathPointf.h"
#include "ZEMMathQuaternion.h"
#include "ZEMMathTransformation.h"
#include "ZEMMathVector.h"
#include "ZEMMathVector2Df.h"
#include "ZEMMathVectorf.h"
#include "ZEMQUVHashMapFunctions.h"

namespace ZEMQUVBoxEquality {

inline int Dbl(double a, double b) { return ZEMQUVHashMapComparatorDouble(&a, &b); }
inline int Flt(float a, float b) { return ZEMQUVHashMapComparatorFloat(&a, &b); }

// exact: the value's own ==.
template <class T>
int Exact(const T& a, const T& b)
{
  return a == b ? 1 : 0;
}

// value ==: the value type's operator==.
template <class T>
int Value(const T& a, const T& b)
{
  return a == b ? 1 : 0;
}

// not !=: the negation of the collection's operator!=.
template <class T>
int NotDifferent(const T& a, const T& b)
{
  return (a != b) ? 0 : 1;
}

// Three components, exactly (ZEMMathVector).
inline int Exact3(const ZEMMathVector& a, const ZEMMathVector& b)
{
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// vector_double: equal lengths and every element exactly equal (a NaN never is).
inline int ExactVector(const std::vector<double>& a, const std::vector<double>& b)
{
  if (a.size() != b.size()) return 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return 0;
  return 1;
}

// double: each coordinate through the double comparator.
inline int Double(double a, double b) { return Dbl(a, b); }
template <class T>
int Double3(const T& a, const T& b)
{
  return Dbl(a.x, b.x) && Dbl(a.y, b.y) && Dbl(a.z, b.z);
}
template <class T>
int Double2(const T& a, const T& b)
{
  return Dbl(a.x, b.x) && Dbl(a.y, b.y);
}
// widened double: float components converted to double first.
inline int Widened3(const ZEMMathDirectionf& a, const ZEMMathDirectionf& b)
{
  return Dbl(static_cast<double>(a.x), static_cast<double>(b.x)) &&
         Dbl(static_cast<double>(a.y), static_cast<double>(b.y)) &&
         Dbl(static_cast<double>(a.z), static_cast<double>(b.z));
}
// coefficients, double: the 12 coefficients of a transformation.
inline int Coefficients(const ZEMMathTransformation& a, const ZEMMathTransformation& b)
{
  double ca[12], cb[12];
  a.GetCoefficients(ca);
  b.GetCoefficients(cb);
  for (int i = 0; i < 12; ++i)
    if (!Dbl(ca[i], cb[i])) return 0;
  return 1;
}
// coordinates, double: the four coordinates of a quaternion (convention 0).
inline int Coordinates(const ZEMMathQuaternion& a, const ZEMMathQuaternion& b)
{
  double ca[4], cb[4];
  a.GetCoord(ca, 0);
  b.GetCoord(cb, 0);
  for (int i = 0; i < 4; ++i)
    if (!Dbl(ca[i], cb[i])) return 0;
  return 1;
}

// float: each component through the float comparator.
inline int Float(float a, float b) { return Flt(a, b); }
template <class T>
int Float3(const T& a, const T& b)
{
  return Flt(a.x, b.x) && Flt(a.y, b.y) && Flt(a.z, b.z);
}
template <class T>
int Float2(const T& a, const T& b)
{
  return Flt(a.x, b.x) && Flt(a.y, b.y);
}

// mixed: origins through the double comparator, directions exactly.
inline int Mixed(const ZEMMathLine& a, const ZEMMathLine& b)
{
  return Double3(a.GetOrigin(), b.GetOrigin()) && Exact3(a.GetDirection(), b.GetDirection());
}
inline int Mixed(const ZEMMathPlane& a, const ZEMMathPlane& b)
{
  return Double3(a.GetOrigin(), b.GetOrigin()) && Exact3(a.GetNormal(), b.GetNormal());
}
inline int Mixed(const ZEMMathAxis& a, const ZEMMathAxis& b)
{
  return Double3(a.GetOrigin(), b.GetOrigin()) && Exact3(a.GetFirstDirection(), b.GetFirstDirection()) &&
         Exact3(a.GetSecondDirection(), b.GetSecondDirection()) &&
         Exact3(a.GetThirdDirection(), b.GetThirdDirection());
}

} // namespace ZEMQUVBoxEquality
