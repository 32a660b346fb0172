#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"

/// The small notations inside attributes. Each throws std::invalid_argument on a mistake.
namespace kelvane::artwork {

/// Trimmed, without empty parts.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::vector<double> readNumbers(std::string_view text);
double readNumber(std::string_view text);
/// "x y width height"
Rect readRect(std::string_view text);
Matrix readTransform(std::string_view text);

/// "1 3-5 8-": element f - 1 tells whether frame f is meant.
std::vector<bool> readFrames(std::string_view text, int frameCount);

/// "1: rotate(0); 12: rotate(90)" gives a transform for each frame, by blending the numbers.
std::vector<Matrix> readKeys(std::string_view text, int frameCount, bool smooth);
/// "1: 1; 12: 0" gives a number for each frame.
std::vector<double> readFade(std::string_view text, int frameCount);

/// Whether a presentation attribute of a group passes to what the group holds.
bool isHandedDown(std::string_view attribute);

std::string format(double number);
std::string format(const Matrix& matrix);

}  // namespace kelvane::artwork
