#pragma once
// Infinite line: an origin point and a direction vector, both kept exactly as
// given (the direction is not normalised and may be zero).
// Default: origin (0, 0, 0), direction (1, 0, 0).
#include "ZEMMathDirection.h"
#include "ZEMMathPoint.h"
#include "ZEMMathVector.h"

class ZEMMathLine
{
public:
  ZEMMathLine() : _direction(1.0, 0.0, 0.0) {}
  ZEMMathLine(const ZEMMathPoint& i_origin, const ZEMMathVector& i_direction) : _origin(i_origin), _direction(i_direction) {}
  ZEMMathLine(const ZEMMathPoint& i_origin, const ZEMMathDirection& i_direction) : _origin(i_origin), _direction(i_direction.GetVector()) {}

  const ZEMMathPoint& GetOrigin() const { return _origin; }
  void GetOrigin(ZEMMathPoint& o_origin) const { o_origin = _origin; }
  const ZEMMathVector& GetDirection() const { return _direction; }
  void GetDirection(ZEMMathVector& o_direction) const { o_direction = _direction; }

  void SetOrigin(const ZEMMathPoint& i_origin) { _origin = i_origin; }
  void SetDirection(const ZEMMathVector& i_direction) { _direction = i_direction; }

  // origin + t * direction.
  ZEMMathPoint GetPointAt(double t) const { return _origin + _direction * t; }

  friend bool operator==(const ZEMMathLine& a, const ZEMMathLine& b) { return a._origin == b._origin && a._direction == b._direction; }
  friend bool operator!=(const ZEMMathLine& a, const ZEMMathLine& b) { return !(a == b); }

private:
  ZEMMathPoint _origin;
  ZEMMathVector _direction;
};
