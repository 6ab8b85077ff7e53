#include "ZEMMathComponents.h"

#include <cfloat>
#include <cmath>

int ZEMMathNormalizeCoords(double* io_coords, int i_count)
{
  if (!io_coords || i_count <= 0) return 0;
  double sum = 0.0;
  double largest = 0.0;
  for (int i = 0; i < i_count; i++)
  {
    if (std::isnan(io_coords[i])) return 0;
    sum += io_coords[i] * io_coords[i];
    largest = std::fmax(largest, std::fabs(io_coords[i]));
  }
  if (sum == 1.0) return 1;
  if (largest == 0.0 || std::isinf(largest)) return 0;

  // Squares that overflow or lose their precision below the normal range are
  // avoided by first bringing the largest magnitude to 1.
  if (std::isinf(sum) || sum < DBL_MIN)
  {
    sum = 0.0;
    for (int i = 0; i < i_count; i++)
    {
      io_coords[i] /= largest;
      sum += io_coords[i] * io_coords[i];
    }
  }
  const double scale = 1.0 / std::sqrt(sum);
  for (int i = 0; i < i_count; i++) io_coords[i] *= scale;
  return 1;
}
