#pragma once
// Building blocks shared by the point, vector and direction types: the
// components, their accessors and exact component-wise equality. Each value
// type derives from one of these templates with itself as first argument, so
// that two different types (a point and a vector, say) never compare equal
// or convert into each other by accident.
#include <cmath>
#include "ExportedByPlindor.h"

// Scales the n coordinates so that the sum of their squares is 1.
// The coordinates are left exactly as they are when that sum is already
// exactly 1, and when it is 0 (nothing to scale) or not a number.
// Answers 1 when the coordinates now have unit length, 0 otherwise.
ExportedByPlindor int ZEMMathNormalizeCoords(double* io_coords, int i_count);

template <class D, class S>
class ZEMMathCoord2
{
public:
  S x{};
  S y{};

  constexpr ZEMMathCoord2() = default;
  constexpr ZEMMathCoord2(S i_x, S i_y) : x(i_x), y(i_y) {}
  explicit ZEMMathCoord2(const S i_coords[2]) : x(i_coords[0]), y(i_coords[1]) {}

  S GetX() const { return x; }
  S GetY() const { return y; }
  void SetX(S i_x) { x = i_x; }
  void SetY(S i_y) { y = i_y; }
  void SetCoord(S i_x, S i_y) { x = i_x; y = i_y; }
  void SetCoord(const S i_coords[2]) { x = i_coords[0]; y = i_coords[1]; }
  void GetCoord(S& o_x, S& o_y) const { o_x = x; o_y = y; }
  void GetCoord(S o_coords[2]) const { o_coords[0] = x; o_coords[1] = y; }

  friend bool operator==(const D& a, const D& b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(const D& a, const D& b) { return !(a == b); }

protected:
  int NormalizeCoords()
  {
    double c[2] = {static_cast<double>(x), static_cast<double>(y)};
    int unit = ZEMMathNormalizeCoords(c, 2);
    x = static_cast<S>(c[0]);
    y = static_cast<S>(c[1]);
    return unit;
  }
};

template <class D, class S>
class ZEMMathCoord3
{
public:
  S x{};
  S y{};
  S z{};

  constexpr ZEMMathCoord3() = default;
  constexpr ZEMMathCoord3(S i_x, S i_y, S i_z) : x(i_x), y(i_y), z(i_z) {}
  explicit ZEMMathCoord3(const S i_coords[3]) : x(i_coords[0]), y(i_coords[1]), z(i_coords[2]) {}

  S GetX() const { return x; }
  S GetY() const { return y; }
  S GetZ() const { return z; }
  void SetX(S i_x) { x = i_x; }
  void SetY(S i_y) { y = i_y; }
  void SetZ(S i_z) { z = i_z; }
  void SetCoord(S i_x, S i_y, S i_z) { x = i_x; y = i_y; z = i_z; }
  void SetCoord(const S i_coords[3]) { x = i_coords[0]; y = i_coords[1]; z = i_coords[2]; }
  void GetCoord(S& o_x, S& o_y, S& o_z) const { o_x = x; o_y = y; o_z = z; }
  void GetCoord(S o_coords[3]) const { o_coords[0] = x; o_coords[1] = y; o_coords[2] = z; }

  friend bool operator==(const D& a, const D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  friend bool operator!=(const D& a, const D& b) { return !(a == b); }

protected:
  int NormalizeCoords()
  {
    double c[3] = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
    int unit = ZEMMathNormalizeCoords(c, 3);
    x = static_cast<S>(c[0]);
    y = static_cast<S>(c[1]);
    z = static_cast<S>(c[2]);
    return unit;
  }
};

// Free vectors in two dimensions: the components plus linear arithmetic.
template <class D, class S>
class ZEMMathVectorOps2 : public ZEMMathCoord2<D, S>
{
public:
  using ZEMMathCoord2<D, S>::ZEMMathCoord2;

  S SquareNorm() const { return this->x * this->x + this->y * this->y; }
  // Length, computed in double whatever the component type.
  double Norm() const
  {
    double dx = this->x, dy = this->y;
    return std::sqrt(dx * dx + dy * dy);
  }
  S Dot(const D& i_other) const { return this->x * i_other.x + this->y * i_other.y; }
  // See ZEMMathNormalizeCoords.
  int Normalize() { return this->NormalizeCoords(); }

  D& operator+=(const D& v) { this->x += v.x; this->y += v.y; return Self(); }
  D& operator-=(const D& v) { this->x -= v.x; this->y -= v.y; return Self(); }
  D& operator*=(S k) { this->x *= k; this->y *= k; return Self(); }

  friend D operator+(const D& a, const D& b) { return D(a.x + b.x, a.y + b.y); }
  friend D operator-(const D& a, const D& b) { return D(a.x - b.x, a.y - b.y); }
  friend D operator-(const D& a) { return D(-a.x, -a.y); }
  friend D operator*(const D& a, S k) { return D(a.x * k, a.y * k); }
  friend D operator*(S k, const D& a) { return D(a.x * k, a.y * k); }

private:
  D& Self() { return static_cast<D&>(*this); }
};

// Free vectors in three dimensions: the components plus linear arithmetic.
template <class D, class S>
class ZEMMathVectorOps3 : public ZEMMathCoord3<D, S>
{
public:
  using ZEMMathCoord3<D, S>::ZEMMathCoord3;

  S SquareNorm() const { return this->x * this->x + this->y * this->y + this->z * this->z; }
  // Length, computed in double whatever the component type.
  double Norm() const
  {
    double dx = this->x, dy = this->y, dz = this->z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  S Dot(const D& v) const { return this->x * v.x + this->y * v.y + this->z * v.z; }
  D Cross(const D& v) const
  {
    return D(this->y * v.z - this->z * v.y, this->z * v.x - this->x * v.z, this->x * v.y - this->y * v.x);
  }
  // See ZEMMathNormalizeCoords.
  int Normalize() { return this->NormalizeCoords(); }

  D& operator+=(const D& v) { this->x += v.x; this->y += v.y; this->z += v.z; return Self(); }
  D& operator-=(const D& v) { this->x -= v.x; this->y -= v.y; this->z -= v.z; return Self(); }
  D& operator*=(S k) { this->x *= k; this->y *= k; this->z *= k; return Self(); }

  friend D operator+(const D& a, const D& b) { return D(a.x + b.x, a.y + b.y, a.z + b.z); }
  friend D operator-(const D& a, const D& b) { return D(a.x - b.x, a.y - b.y, a.z - b.z); }
  friend D operator-(const D& a) { return D(-a.x, -a.y, -a.z); }
  friend D operator*(const D& a, S k) { return D(a.x * k, a.y * k, a.z * k); }
  friend D operator*(S k, const D& a) { return D(a.x * k, a.y * k, a.z * k); }

private:
  D& Self() { return static_cast<D&>(*this); }
};
