#pragma once
// Affine transformation of space: a 3x3 matrix M and a translation T, so that
// a point p goes to M p + T and a vector v to M v.
//
// The 12 coefficients, as GetCoefficients yields them and the constructor
// takes them, are the matrix row by row, then the translation:
//   c[0] c[1] c[2]   | c[9]
//   c[3] c[4] c[5]   | c[10]
//   c[6] c[7] c[8]   | c[11]
// Default: the identity.
#include "ExportedByPlindor.h"
#include "ZEMMathPoint.h"
#include "ZEMMathVector.h"

class ExportedByPlindor ZEMMathTransformation
{
public:
  ZEMMathTransformation() = default;
  explicit ZEMMathTransformation(const double i_coefficients[12]) { SetCoefficients(i_coefficients); }
  // From the matrix rows and the translation.
  ZEMMathTransformation(const ZEMMathVector& i_row1, const ZEMMathVector& i_row2, const ZEMMathVector& i_row3,
                        const ZEMMathVector& i_translation);

  void GetCoefficients(double o_coefficients[12]) const
  {
    for (int i = 0; i < 12; i++) o_coefficients[i] = _c[i];
  }
  void SetCoefficients(const double i_coefficients[12])
  {
    for (int i = 0; i < 12; i++) _c[i] = i_coefficients[i];
  }
  // Matrix coefficient at row i_row and column i_column, both 1 to 3.
  double GetMatrixCoefficient(int i_row, int i_column) const { return _c[3 * (i_row - 1) + (i_column - 1)]; }
  ZEMMathVector GetTranslation() const { return ZEMMathVector(_c[9], _c[10], _c[11]); }
  void SetTranslation(const ZEMMathVector& i_translation) { _c[9] = i_translation.x; _c[10] = i_translation.y; _c[11] = i_translation.z; }

  double GetDeterminant() const;
  int IsIdentity() const { return *this == ZEMMathTransformation(); }
  // Writes the inverse transformation into o_inverse and answers 1; answers 0
  // and leaves o_inverse untouched when the matrix is singular.
  int GetInverse(ZEMMathTransformation& o_inverse) const;

  ZEMMathPoint operator*(const ZEMMathPoint& p) const
  {
    return ZEMMathPoint(_c[0] * p.x + _c[1] * p.y + _c[2] * p.z + _c[9],
                        _c[3] * p.x + _c[4] * p.y + _c[5] * p.z + _c[10],
                        _c[6] * p.x + _c[7] * p.y + _c[8] * p.z + _c[11]);
  }
  ZEMMathVector operator*(const ZEMMathVector& v) const
  {
    return ZEMMathVector(_c[0] * v.x + _c[1] * v.y + _c[2] * v.z,
                         _c[3] * v.x + _c[4] * v.y + _c[5] * v.z,
                         _c[6] * v.x + _c[7] * v.y + _c[8] * v.z);
  }
  // Composition: (a * b) applies b first, then a.
  ZEMMathTransformation operator*(const ZEMMathTransformation& b) const;

  friend bool operator==(const ZEMMathTransformation& a, const ZEMMathTransformation& b)
  {
    for (int i = 0; i < 12; i++)
      if (a._c[i] != b._c[i]) return false;
    return true;
  }
  friend bool operator!=(const ZEMMathTransformation& a, const ZEMMathTransformation& b) { return !(a == b); }

private:
  double _c[12] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0};
};
