#pragma once

#include <string>

#include "common/base/image_size.h"
#include "common/base/unique_handle.h"

// Reading picture files. Only a program that uses this file comes to depend on GDI+.
namespace orvelta {

// Keeps GDI+ started. Sessions may overlap; every GDI+ object must be gone before the last one ends.
class GdiplusSession {
public:
    GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    ~GdiplusSession();

    explicit operator bool() const { return started_; }

private:
    ULONG_PTR token_ = 0;
    bool started_ = false;
};

// From the header alone. All zeros for a file that cannot be read.
ImageSize ReadImageSize(const std::wstring& path);

// A BMP, GIF, JPEG or PNG file as a bitmap (see bitmaps.h), white where it is transparent; null when it
// cannot be loaded. The caller needs no session, and the file does not stay open.
[[nodiscard]] BitmapHandle LoadPicture(const std::wstring& path);

}  // namespace orvelta
