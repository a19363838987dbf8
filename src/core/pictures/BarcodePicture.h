#pragma once

#include <string>
#include <string_view>
#include <vector>

// The EAN-13, UPC-A and ISBN barcodes a picture shows (the bytes of a PNG, JPEG, BMP or GIF
// file, a photo of a book's back or a disc's case), read by the ZBar library: each code's digits
// as printed under its bars, in the order found, each code once. Empty when the picture cannot
// be read or shows none. Pictures above kMostBarcodePixels are refused unread.
std::vector<std::string> ReadBarcodes(std::string_view pictureBytes);

constexpr long long kMostBarcodePixels = 80'000'000;
