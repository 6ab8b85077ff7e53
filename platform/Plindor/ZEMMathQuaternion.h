#pragma once
// Quaternion scal + x i + y j + z k, four double coordinates.
// Default: the identity (scal 1, x = y = z = 0).
//
// Coordinate conventions of GetCoord and SetCoord:
//   0 (default): (scal, x, y, z)
//   1:           (x, y, z, scal)
// Any other value is read as convention 0.
#include "ExportedByPlindor.h"
#include "ZEMMathComponents.h"

class ExportedByPlindor ZEMMathQuaternion
{
public:
  ZEMMathQuaternion() = default;
  ZEMMathQuaternion(double i_scal, double i_x, double i_y, double i_z) : _scal(i_scal), _x(i_x), _y(i_y), _z(i_z) {}

  void GetCoord(double o_coords[4], int i_convention = 0) const
  {
    if (i_convention == 1)
    {
      o_coords[0] = _x; o_coords[1] = _y; o_coords[2] = _z; o_coords[3] = _scal;
    }
    else
    {
      o_coords[0] = _scal; o_coords[1] = _x; o_coords[2] = _y; o_coords[3] = _z;
    }
  }
  void GetCoord(double& o_a, double& o_b, double& o_c, double& o_d, int i_convention = 0) const
  {
    double c[4];
    GetCoord(c, i_convention);
    o_a = c[0]; o_b = c[1]; o_c = c[2]; o_d = c[3];
  }
  void SetCoord(const double i_coords[4], int i_convention = 0)
  {
    if (i_convention == 1)
    {
      _x = i_coords[0]; _y = i_coords[1]; _z = i_coords[2]; _scal = i_coords[3];
    }
    else
    {
      _scal = i_coords[0]; _x = i_coords[1]; _y = i_coords[2]; _z = i_coords[3];
    }
  }
  void SetCoord(double i_a, double i_b, double i_c, double i_d, int i_convention = 0)
  {
    const double c[4] = {i_a, i_b, i_c, i_d};
    SetCoord(c, i_convention);
  }

  double GetScal() const { return _scal; }
  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double GetZ() const { return _z; }

  // Sum of the products of the four coordinates.
  double ScalarProduct(const ZEMMathQuaternion& q) const { return _scal * q._scal + _x * q._x + _y * q._y + _z * q._z; }
  double SquareNorm() const { return ScalarProduct(*this); }
  double Norm() const { return std::sqrt(SquareNorm()); }
  // Scales the four coordinates to unit norm by the rule of
  // ZEMMathNormalizeCoords: unchanged when the norm is already exactly 1 or
  // when it is 0. Answers 1 when the quaternion now has unit norm.
  int Normalize();
  ZEMMathQuaternion GetNormalized() const
  {
    ZEMMathQuaternion q(*this);
    q.Normalize();
    return q;
  }
  ZEMMathQuaternion GetConjugate() const { return ZEMMathQuaternion(_scal, -_x, -_y, -_z); }

  ZEMMathQuaternion& operator+=(const ZEMMathQuaternion& q) { _scal += q._scal; _x += q._x; _y += q._y; _z += q._z; return *this; }
  ZEMMathQuaternion& operator-=(const ZEMMathQuaternion& q) { _scal -= q._scal; _x -= q._x; _y -= q._y; _z -= q._z; return *this; }
  ZEMMathQuaternion& operator*=(double k) { _scal *= k; _x *= k; _y *= k; _z *= k; return *this; }

  friend ZEMMathQuaternion operator+(ZEMMathQuaternion a, const ZEMMathQuaternion& b) { return a += b; }
  friend ZEMMathQuaternion operator-(ZEMMathQuaternion a, const ZEMMathQuaternion& b) { return a -= b; }
  friend ZEMMathQuaternion operator-(const ZEMMathQuaternion& a) { return ZEMMathQuaternion(-a._scal, -a._x, -a._y, -a._z); }
  friend ZEMMathQuaternion operator*(ZEMMathQuaternion a, double k) { return a *= k; }
  friend ZEMMathQuaternion operator*(double k, ZEMMathQuaternion a) { return a *= k; }
  // Hamilton product a b (not commutative).
  friend ExportedByPlindor ZEMMathQuaternion operator*(const ZEMMathQuaternion& a, const ZEMMathQuaternion& b);

  friend bool operator==(const ZEMMathQuaternion& a, const ZEMMathQuaternion& b)
  {
    return a._scal == b._scal && a._x == b._x && a._y == b._y && a._z == b._z;
  }
  friend bool operator!=(const ZEMMathQuaternion& a, const ZEMMathQuaternion& b) { return !(a == b); }

private:
  double _scal = 1.0;
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};

// Free form of ZEMMathQuaternion::ScalarProduct.
inline double ZEMMathScalarProduct(const ZEMMathQuaternion& a, const ZEMMathQuaternion& b) { return a.ScalarProduct(b); }
