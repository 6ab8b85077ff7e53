/*
 * Normalises through a temporary array and multiplies quaternions coordinate by coordinate.
 */
#include "ZEMMathQuaternion.h"

int ZEMMathQuaternion::Normalize()
{
  double c[4] = {_scal, _x, _y, _z};
  // On 0 the array is unchanged, so copying it back alters nothing.
  const int unit = ZEMMathNormalizeCoords(c, 4);
  _scal = c[0];
  _x = c[1];
  _y = c[2];
  _z = c[3];
  return unit;
}

ZEMMathQuaternion operator*(const ZEMMathQuaternion& a, const ZEMMathQuaternion& b)
{
  // Order matters: i * j gives z = 1, j * i gives z = -1.
  return ZEMMathQuaternion(a._scal * b._scal - a._x * b._x - a._y * b._y - a._z * b._z,
                           a._scal * b._x + a._x * b._scal + a._y * b._z - a._z * b._y,
                           a._scal * b._y - a._x * b._z + a._y * b._scal + a._z * b._x,
                           a._scal * b._z + a._x * b._y - a._y * b._x + a._z * b._scal);
}
