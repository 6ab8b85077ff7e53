// Tests of the mathematics library: lists, quaternions, transformations and
// the composite geometric types.
#include <gtest/gtest.h>

#include <cmath>

#include "ZEMListPtrZEMMathAxis.h"
#include "ZEMListValZEMMathPlane.h"
#include "ZEMListValZEMMathPoint.h"
#include "ZEMListValZEMMathVector.h"
#include "ZEMMathAxis.h"
#include "ZEMMathConstants.h"
#include "ZEMMathDirection.h"
#include "ZEMMathDirectionf.h"
#include "ZEMMathLine.h"
#include "ZEMMathPlane.h"
#include "ZEMMathPoint.h"
#include "ZEMMathQuaternion.h"
#include "ZEMMathTransformation.h"
#include "ZEMMathVector.h"

namespace
{
// Exercises the mathematics library through its public calls and pins down results that callers
// depend on. Each test builds its own values and shares no state with the others, so the order in
// which they run does not matter. Inputs are mostly small whole numbers, which lets results be
// compared exactly; a tolerance appears where roots or divisions round. The helper here compares
// two vectors component by component with an absolute tolerance, so it suits vectors of about unit
// length.
void ExpectVectorNear(const ZEMMathVector& expected, const ZEMMathVector& actual, double tol = 1e-12)
{
  EXPECT_NEAR(expected.x, actual.x, tol);
  EXPECT_NEAR(expected.y, actual.y, tol);
  EXPECT_NEAR(expected.z, actual.z, tol);
}
}  // namespace

TEST(PlindorList, PositionsFromOneAndRemovalOfFirstEqual)
{
  const ZEMMathPoint a(1, 2, 3), b(4, 5, 6);
  ZEMListValZEMMathPoint list;
  list.Append(a);
  list.Append(b);
  list.Append(a);
  ASSERT_EQ(3, list.Size());
  EXPECT_EQ(a, list[1]);
  EXPECT_EQ(b, list[2]);
  EXPECT_EQ(a, list[3]);

  // Outside 1..Size() the list answers a default element and is not changed.
  const ZEMListValZEMMathPoint& view = list;
  EXPECT_EQ(ZEMMathPoint(), view[0]);
  EXPECT_EQ(ZEMMathPoint(), view[4]);
  // The non-const operator[] must hand out something writable even for position 0. The read
  // through the const view afterwards checks that b did not leak into the default element answered
  // for later out-of-range reads.
  list[0] = b;
  EXPECT_EQ(3, list.Size());
  EXPECT_EQ(ZEMMathPoint(), view[0]);

  list[2] = ZEMMathPoint(7, 8, 9);
  EXPECT_EQ(ZEMMathPoint(7, 8, 9), view[2]);

  EXPECT_EQ(1, list.RemoveValue(a));  // only the first of the two
  ASSERT_EQ(2, list.Size());
  EXPECT_EQ(ZEMMathPoint(7, 8, 9), list[1]);
  EXPECT_EQ(a, list[2]);
  // b was overwritten through position 2 above, so no equal element is left and the answer is 0.
  EXPECT_EQ(0, list.RemoveValue(b));
  EXPECT_EQ(2, list.Locate(a));
  // With two elements, position 3 is Size() + 1 and appends. The list then holds three, so
  // position 5 would leave a gap at 4 and is refused with 0.
  EXPECT_EQ(1, list.InsertAt(3, b));
  EXPECT_EQ(0, list.InsertAt(5, b));
  EXPECT_EQ(b, list[3]);
  list.RemoveAll();
  EXPECT_EQ(0, list.Size());
}

TEST(PlindorList, EqualityNeedsSameElementsInSameOrder)
{
  const ZEMMathVector u(1, 0, 0), v(0, 1, 0);
  const struct
  {
    ZEMListValZEMMathVector a, b;
    bool equal;
  } cases[] = {
    {{}, {}, true},
    {{u, v}, {u, v}, true},
    {{u, v}, {v, u}, false},
    {{u}, {u, u}, false},
    {{u}, {}, false},
    {{ZEMMathVector(0, 0, 1e-300)}, {ZEMMathVector(0, 0, 0)}, false},
  };
  for (const auto& c : cases)
  {
    // The row with 1e-300 against 0 requires an exact comparison of components; any practical
    // tolerance would call those two vectors equal.
    EXPECT_EQ(c.equal, c.a == c.b);
    EXPECT_EQ(!c.equal, c.a != c.b);
  }

  // Planes compare by value, including the derived parts.
  ZEMListValZEMMathPlane p1{ZEMMathPlane(ZEMMathPoint(0, 0, 1), ZEMMathVector(0, 0, 2))};
  ZEMListValZEMMathPlane p2{ZEMMathPlane(ZEMMathPoint(0, 0, 1), ZEMMathVector(0, 0, 2))};
  EXPECT_TRUE(p1 == p2);
  // Changes the stored plane in place, so p2[1] has to give access to the element itself and not
  // to a copy.
  p2[1].SetOrigin(ZEMMathPoint(0, 0, 2));
  EXPECT_TRUE(p1 != p2);
}

TEST(PlindorList, PointerListComparesAndRemovesByIdentity)
{
  ZEMMathAxis first, twin;  // equal values, different objects
  // Without equal values here, the inequality of the two lists below would say nothing about
  // comparing by address.
  ASSERT_EQ(first, twin);

  ZEMListPtrZEMMathAxis a, b;
  // The list receives the address of a local object, so it must not delete its elements. Both axes
  // are declared before the lists and therefore outlive them.
  a.Append(&first);
  b.Append(&twin);
  EXPECT_TRUE(a != b);
  b[1] = &first;
  EXPECT_TRUE(a == b);

  a.Append(&twin);
  EXPECT_EQ(2, a.Locate(&twin));
  EXPECT_EQ(nullptr, a[3]);
  // The pointer sits at position 2 but the answer is 1: RemoveValue reports that something was
  // removed, while Locate reports where it is.
  EXPECT_EQ(1, a.RemoveValue(&twin));
  EXPECT_EQ(0, a.RemoveValue(&twin));
  EXPECT_TRUE(a == b);
  EXPECT_EQ(&first, a[1]);
}

TEST(PlindorNormalize, DirectionsKeepTheirComponentsUntilNormalized)
{
  const struct
  {
    double in[3];
    double out[3];
    // Expected answer of Normalize: 1 when a unit vector results, 0 for the zero vector, which
    // stays as it was.
    int unit;
  } cases[] = {
    {{3, 0, 4}, {0.6, 0, 0.8}, 1},
    {{0, 1, 0}, {0, 1, 0}, 1},
    {{0, 0, 0}, {0, 0, 0}, 0},
    {{0, -2, 0}, {0, -1, 0}, 1},
    {{1e300, 0, 1e300}, {std::sqrt(0.5), 0, std::sqrt(0.5)}, 1},  // squares overflow
    {{-3e-300, 4e-300, 0}, {-0.6, 0.8, 0}, 1},  // squares underflow
  };
  for (const auto& c : cases)
  {
    ZEMMathDirection d(c.in[0], c.in[1], c.in[2]);
    EXPECT_EQ(ZEMMathDirection(c.in[0], c.in[1], c.in[2]), d);
    // A plain sum of squares fails on the last two rows: 1e300 squared is infinite and 3e-300
    // squared is 0. The length has to be computed in a way that keeps the intermediate values in
    // range.
    EXPECT_EQ(c.unit, d.Normalize());
    EXPECT_NEAR(c.out[0], d.x, 1e-15);
    EXPECT_NEAR(c.out[1], d.y, 1e-15);
    EXPECT_NEAR(c.out[2], d.z, 1e-15);
  }

  ZEMMathDirectionf f(3.0f, 0.0f, 4.0f);
  EXPECT_EQ(1, f.Normalize());
  EXPECT_FLOAT_EQ(0.6f, f.x);
  EXPECT_FLOAT_EQ(0.8f, f.z);
}

TEST(PlindorQuaternion, ConventionsNormalizeAndProducts)
{
  double c[4];
  ZEMMathQuaternion().GetCoord(c);
  EXPECT_EQ(1.0, c[0]);
  EXPECT_EQ(0.0, c[1] + c[2] + c[3]);

  ZEMMathQuaternion q;
  q.SetCoord(1, 2, 3, 4);  // convention 0: scal first
  EXPECT_EQ(1, q.GetScal());
  EXPECT_EQ(4, q.GetZ());
  // The stored (1, 2, 3, 4) comes out as {2, 3, 4, 1}. Reading it back with the same convention
  // must restore q; mixing conventions would silently shift the components.
  q.GetCoord(c, 1);  // convention 1: scal last
  EXPECT_EQ(2, c[0]);
  EXPECT_EQ(4, c[2]);
  EXPECT_EQ(1, c[3]);
  ZEMMathQuaternion r;
  r.SetCoord(c, 1);
  EXPECT_EQ(q, r);

  const ZEMMathQuaternion u(1, 2, 2, 4);  // norm 5
  EXPECT_DOUBLE_EQ(25.0, u.ScalarProduct(u));
  // The products are 1 + 4 + 6 + 16 = 27.
  EXPECT_DOUBLE_EQ(1 * 1 + 2 * 2 + 3 * 2 + 4 * 4, ZEMMathScalarProduct(q, u));
  ZEMMathQuaternion n = u;
  EXPECT_EQ(1, n.Normalize());
  n.GetCoord(c);
  EXPECT_DOUBLE_EQ(0.2, c[0]);
  EXPECT_DOUBLE_EQ(0.4, c[1]);
  EXPECT_DOUBLE_EQ(0.8, c[3]);
  // 0.2, 0.4 and 0.8 have no exact binary form, but their products with 5 round back to 1, 2 and
  // 4, so no tolerance is needed.
  EXPECT_EQ(u, u.GetNormalized() * 5.0);

  ZEMMathQuaternion zero(0, 0, 0, 0);
  EXPECT_EQ(0, zero.Normalize());
  EXPECT_EQ(ZEMMathQuaternion(0, 0, 0, 0), zero);

  // The average of a quaternion and its negation is the zero quaternion.
  EXPECT_EQ(zero, 0.5 * q + 0.5 * (-q));
  EXPECT_EQ(ZEMMathQuaternion(2, 4, 6, 8), q + q);

  // Hamilton product: i j = k, j i = -k, and norms multiply.
  const ZEMMathQuaternion i(0, 1, 0, 0), j(0, 0, 1, 0), k(0, 0, 0, 1);
  EXPECT_EQ(k, i * j);
  EXPECT_EQ(-k, j * i);
  EXPECT_EQ(ZEMMathQuaternion(-1, 0, 0, 0), k * k);
  EXPECT_NEAR(q.Norm() * u.Norm(), (q * u).Norm(), 1e-12);
  // The vector part cancels and the scalar part is the squared norm, 1 + 4 + 9 + 16 = 30.
  EXPECT_EQ(ZEMMathQuaternion(30, 0, 0, 0), q * q.GetConjugate());
}

TEST(PlindorConstants, PiIsTheNearestDouble)
{
  // Compared without tolerance, because a constant cut short by a few digits would be a different
  // double.
  EXPECT_EQ(std::acos(-1.0), ZEMPI);
}

TEST(PlindorTransformation, CoefficientLayoutCompositionAndInverse)
{
  double c[12];
  ZEMMathTransformation().GetCoefficients(c);
  const double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int n = 0; n < 12; n++) EXPECT_EQ(identity[n], c[n]);

  const double in[12] = {2, 0, 1, 0, 3, 0, 1, 0, 1, 10, 20, 30};
  const ZEMMathTransformation t(in);
  t.GetCoefficients(c);
  for (int n = 0; n < 12; n++) EXPECT_EQ(in[n], c[n]);
  EXPECT_EQ(t, ZEMMathTransformation(ZEMMathVector(2, 0, 1), ZEMMathVector(0, 3, 0), ZEMMathVector(1, 0, 1),
                                     ZEMMathVector(10, 20, 30)));
  EXPECT_EQ(0, t.IsIdentity());

  // Rows, then translation: points are translated, vectors are not.
  EXPECT_EQ(ZEMMathPoint(2 + 3 + 10, 6 + 20, 1 + 3 + 30), t * ZEMMathPoint(1, 2, 3));
  EXPECT_EQ(ZEMMathVector(5, 6, 4), t * ZEMMathVector(1, 2, 3));

  // a * b applies b first.
  const double shift[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0};
  const double scale[12] = {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0};
  const ZEMMathTransformation s(shift), k(scale);
  // Here 1 is shifted to 2 and then doubled to 4; in the other order it is doubled to 2 and then
  // shifted to 3.
  EXPECT_EQ(ZEMMathPoint(4, 0, 0), (k * s) * ZEMMathPoint(1, 0, 0));
  EXPECT_EQ(ZEMMathPoint(3, 0, 0), (s * k) * ZEMMathPoint(1, 0, 0));

  // Only the 3 by 3 part counts: 2 * (3 * 1) - 1 * (3 * 1) = 3.
  EXPECT_DOUBLE_EQ(3.0, t.GetDeterminant());
  ZEMMathTransformation inv;
  // Asserted, since the products below mean nothing unless inv was filled.
  ASSERT_EQ(1, t.GetInverse(inv));
  (inv * t).GetCoefficients(c);
  for (int n = 0; n < 12; n++) EXPECT_NEAR(identity[n], c[n], 1e-12);
  (t * inv).GetCoefficients(c);
  for (int n = 0; n < 12; n++) EXPECT_NEAR(identity[n], c[n], 1e-12);

  // The second row is twice the first, so the determinant is 0 and no inverse exists.
  const double flat[12] = {1, 2, 3, 2, 4, 6, 0, 0, 1, 0, 0, 0};
  // Starts as the shift and not as the identity, so that a failed GetInverse that reset its output
  // would be noticed.
  ZEMMathTransformation untouched(shift);
  EXPECT_EQ(0, ZEMMathTransformation(flat).GetInverse(untouched));
  EXPECT_EQ(s, untouched);
}

TEST(PlindorGeometry, LineAndAxisKeepWhatTheyAreGiven)
{
  const ZEMMathLine line(ZEMMathPoint(5, 0, 0), ZEMMathVector(0, 0, 7));
  EXPECT_EQ(ZEMMathPoint(5, 0, 0), line.GetOrigin());
  EXPECT_EQ(ZEMMathVector(0, 0, 7), line.GetDirection());
  ZEMMathPoint o;
  ZEMMathVector d;
  line.GetOrigin(o);
  line.GetDirection(d);
  EXPECT_EQ(ZEMMathPoint(5, 0, 0), o);
  EXPECT_EQ(ZEMMathVector(0, 0, 7), d);
  // The parameter multiplies the direction as stored, not a unit vector: 2 * 7 gives z = 14.
  EXPECT_EQ(ZEMMathPoint(5, 0, 14), line.GetPointAt(2));
  EXPECT_EQ(ZEMMathVector(0, 0, 0), ZEMMathLine(ZEMMathPoint(), ZEMMathVector()).GetDirection());
  // Both describe the same set of points, yet they differ because equality compares the stored
  // direction, length included.
  EXPECT_NE(line, ZEMMathLine(ZEMMathPoint(5, 0, 0), ZEMMathVector(0, 0, 1)));

  const ZEMMathAxis axis(ZEMMathPoint(1, 1, 1), ZEMMathVector(0, 2, 0), ZEMMathVector(3, 0, 0), ZEMMathVector(0, 0, -1));
  EXPECT_EQ(ZEMMathPoint(1, 1, 1), axis.GetOrigin());
  EXPECT_EQ(ZEMMathVector(0, 2, 0), axis.GetFirstDirection());
  EXPECT_EQ(ZEMMathVector(3, 0, 0), axis.GetSecondDirection());
  EXPECT_EQ(ZEMMathVector(0, 0, -1), axis.GetThirdDirection());
  ZEMMathAxis other(axis);
  // Changes the copy alone; axis keeps its own third direction, which makes the two unequal.
  other.SetThirdDirection(ZEMMathVector(0, 0, 1));
  EXPECT_NE(axis, other);
}

TEST(PlindorGeometry, PlaneDerivesAnOrthonormalBasisFromItsNormal)
{
  const ZEMMathVector normals[] = {
    ZEMMathVector(0, 0, 1), ZEMMathVector(0, 0, -3), ZEMMathVector(2, 0, 0),
    ZEMMathVector(0, 5, 0), ZEMMathVector(1, 2, 3),  ZEMMathVector(-1e-200, 1e-200, 0),
  };
  for (const ZEMMathVector& normal : normals)
  {
    const ZEMMathPlane plane(ZEMMathPoint(1, 2, 3), normal);
    EXPECT_EQ(ZEMMathPoint(1, 2, 3), plane.GetOrigin());
    EXPECT_EQ(normal, plane.GetNormal());  // kept as given, not normalised
    const ZEMMathVector& u = plane.GetFirstDirection();
    const ZEMMathVector& v = plane.GetSecondDirection();
    EXPECT_NEAR(1.0, u.Norm(), 1e-12);
    EXPECT_NEAR(1.0, v.Norm(), 1e-12);
    EXPECT_NEAR(0.0, u.Dot(v), 1e-12);
    // Normalize works in place, so it is applied to a copy of the constant normal.
    ZEMMathVector unit(normal);
    unit.Normalize();
    // Fixes the orientation as well: u cross v must point along the normal, not against it. For
    // the normal (0, 0, -3) the result is (0, 0, -1).
    ExpectVectorNear(unit, u.Cross(v));
  }
  // The default plane is the one built from the normal (0, 0, 1).
  EXPECT_EQ(ZEMMathPlane(), ZEMMathPlane(ZEMMathPoint(), ZEMMathVector(0, 0, 1)));

  const ZEMMathPlane spanned(ZEMMathPoint(), ZEMMathVector(0, 2, 0), ZEMMathVector(0, 0, 5));
  EXPECT_EQ(ZEMMathVector(0, 2, 0), spanned.GetFirstDirection());
  EXPECT_EQ(ZEMMathVector(0, 0, 5), spanned.GetSecondDirection());
  // The two directions stay as given, while the normal is derived and brought to unit length: (0,
  // 2, 0) cross (0, 0, 5) is (10, 0, 0), which becomes (1, 0, 0).
  EXPECT_EQ(ZEMMathVector(1, 0, 0), spanned.GetNormal());
  // Parallel directions span no plane; their cross product is zero and the normal stays the zero
  // vector.
  EXPECT_EQ(ZEMMathVector(0, 0, 0),
            ZEMMathPlane(ZEMMathPoint(), ZEMMathVector(1, 1, 0), ZEMMathVector(2, 2, 0)).GetNormal());
}
