#pragma once
// One number of a designer's JSON file changed in place: only that number's
// bytes are replaced, so the file's own layout, order and comments-free hand
// formatting survive a write from the tuning overlay. The number is found by
// a path of object keys and of array elements picked by one of their string
// members, the way a fighter template names its parts:
//
//   children[name=Torso].components[type=ConfigurableJoint].fields.angularXDrive.positionSpring
//
// A last key the object lacks is added as its last member, indented like the
// member before it.
#include <string>

/// Sets the number at `path` in `text`. False with `error` (naming the path
/// step that failed) when the text is not JSON, a step is not there, or the
/// value there is not a number; `text` is then unchanged.
bool SetJsonNumber(std::string& text, const std::string& path, double value, std::string& error);

/// The same on a file, written aside and renamed over (a crash leaves the old
/// file or the new one). `message` says what was written or what failed.
bool SetJsonNumberInFile(const std::string& file, const std::string& path, double value, std::string& message);

/// `value` as the file shows numbers: up to 6 significant digits, and a
/// ".0" kept on a whole number when the number it replaces had a point.
std::string FormatJsonNumber(double value, bool keepPoint);
