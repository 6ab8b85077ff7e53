/*
 * Inverts and composes affine maps on their twelve coefficients. GetInverse first asks
 * GetDeterminant whether the matrix can be inverted. Inverse and product are both built in a local
 * array, so the operands stay intact while they are being read.
 */
#include "ZEMMathTransformation.h"

ZEMMathTransformation::ZEMMathTransformation(const ZEMMathVector& i_row1, const ZEMMathVector& i_row2,
                                             const ZEMMathVector& i_row3, const ZEMMathVector& i_translation)
{
  i_row1.GetCoord(&_c[0]);
  i_row2.GetCoord(&_c[3]);
  i_row3.GetCoord(&_c[6]);
  i_translation.GetCoord(&_c[9]);
}

double ZEMMathTransformation::GetDeterminant() const
{
  return _c[0] * (_c[4] * _c[8] - _c[5] * _c[7]) - _c[1] * (_c[3] * _c[8] - _c[5] * _c[6]) +
         _c[2] * (_c[3] * _c[7] - _c[4] * _c[6]);
}

int ZEMMathTransformation::GetInverse(ZEMMathTransformation& o_inverse) const
{
  const double det = GetDeterminant();
  // Only an exact 0 counts as singular. A diagonal matrix (2, 4, 5) has determinant 40, so k is
  // 0.025 and c[0] becomes 20 * 0.025 = 0.5.
  if (det == 0.0) return 0;
  const double k = 1.0 / det;

  // Inverse matrix: the transposed cofactors divided by the determinant.
  double c[12];
  c[0] = (_c[4] * _c[8] - _c[5] * _c[7]) * k;
  // The cofactor's minus sign is folded into the order of the products.
  c[1] = (_c[2] * _c[7] - _c[1] * _c[8]) * k;
  c[2] = (_c[1] * _c[5] - _c[2] * _c[4]) * k;
  c[3] = (_c[5] * _c[6] - _c[3] * _c[8]) * k;
  c[4] = (_c[0] * _c[8] - _c[2] * _c[6]) * k;
  c[5] = (_c[2] * _c[3] - _c[0] * _c[5]) * k;
  c[6] = (_c[3] * _c[7] - _c[4] * _c[6]) * k;
  c[7] = (_c[1] * _c[6] - _c[0] * _c[7]) * k;
  c[8] = (_c[0] * _c[4] - _c[1] * _c[3]) * k;
  // Inverse translation: -M^-1 T.
  c[9] = -(c[0] * _c[9] + c[1] * _c[10] + c[2] * _c[11]);
  c[10] = -(c[3] * _c[9] + c[4] * _c[10] + c[5] * _c[11]);
  c[11] = -(c[6] * _c[9] + c[7] * _c[10] + c[8] * _c[11]);
  // Written last, so o_inverse may be this same object.
  o_inverse.SetCoefficients(c);
  return 1;
}

ZEMMathTransformation ZEMMathTransformation::operator*(const ZEMMathTransformation& b) const
{
  // (A, S) after (B, T): p -> A (B p + T) + S = (A B) p + (A T + S).
  double c[12];
  for (int row = 0; row < 3; row++)
  {
    for (int col = 0; col < 3; col++)
    {
      c[3 * row + col] = _c[3 * row] * b._c[col] + _c[3 * row + 1] * b._c[3 + col] + _c[3 * row + 2] * b._c[6 + col];
    }
    // With scale 2 and translation 1 here, a translation of 3 in b becomes 2 * 3 + 1 = 7.
    c[9 + row] = _c[3 * row] * b._c[9] + _c[3 * row + 1] * b._c[10] + _c[3 * row + 2] * b._c[11] + _c[9 + row];
  }
  return ZEMMathTransformation(c);
}
