#pragma once
// How a reward reads on a button or a label: a currency reward by its
// amount ("60"), anything else by its text ("Viking").
#include <string>

class RewardSO;

namespace RewardTextForm {
/// The reward's text form; "" without a reward.
std::string Of(const RewardSO* reward);
/// `format` with its "{0}" replaced by `value` (the format unchanged without one).
std::string Format(const std::string& format, const std::string& value);
} // namespace RewardTextForm
