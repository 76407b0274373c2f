#pragma once
// Pictures as PNG the program decodes quickly at start-up.

#include <QImage>
#include <QString>

// 8-bit RGBA when the picture has an alpha channel, else 8-bit RGB. Every row is stored unfiltered:
// the generated art has large flat areas, so the files come out as small as with the usual adaptive
// filters, and a decoder does not have to undo a filter on every row (libpng takes two to three times as
// long over rows filtered by Paeth prediction). Returns false when the picture is null or the file cannot
// be written.
bool write_png(const QImage& picture, const QString& path);
