#pragma once

#include <QImage>

namespace hx::paint {

/// Replaces each byte of an 8-bit or 32-bit image by the truncated mean of its channel within `radius`, first along the
/// rows and then along the columns. The edge pixels stand in for what lies beyond them.
void BoxBlur(QImage& image, int radius);

} // namespace hx::paint
