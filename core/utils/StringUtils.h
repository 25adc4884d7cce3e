#pragma once
// Text helpers.
#include <string>
#include <string_view>

class StringUtils {
public:
    /// Lower snake case of an identifier, splitting at case changes and
    /// digits runs: FinishWinScreen -> finish_win_screen, UIScreen2 ->
    /// ui_screen2. Advert placements of screens are named this way. Anything
    /// that is not an ASCII letter or digit is dropped, but still separates
    /// words ("Level Up" -> level_up).
    static std::string ToSnakeCase(std::string_view text);
};
