#pragma once
// Pictures whose data ends before their own headers say it does, as a copy broken off or a full disk
// leaves them. The decoders make up the missing part (grey for a JPEG, whatever memory held for a BMP) and
// report success, so without this check such a picture would show half drawn instead of as the
// placeholder with a warning.

#include <string_view>

namespace skin {

// An uncompressed BMP whose pixel rows stop before the last one its header declares. Files the check
// cannot judge (no BMP header, compressed rows) are left to the decoder.
bool bmp_cut_short(std::string_view bytes);
// A JPEG whose last scan has no end-of-image marker after it.
bool jpeg_cut_short(std::string_view bytes);

} // namespace skin
