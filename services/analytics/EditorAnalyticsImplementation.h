#pragma once
// The log back end: writes each event to the game's log, parameters one per
// line, so a developer sees what analytics would get. The colour tags are
// kept: the log viewer of the editor shows them as colours.
#include "services/analytics/IAnalyticsImplementation.h"

class EditorAnalyticsImplementation : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Editor; }
    void Initialize() override {}
    /// Logs "Send event <color=green>level_start</color>".
    void SendEvent(std::string_view eventName) override;
    /// Logs "Send event <color=green>NAME</color>\n" then
    /// "<color=blue>KEY : VALUE</color>\n" per parameter, in order.
    void SendEvent(std::string_view eventName, const engine::AnalyticsParameters& dictionary) override;
    void ForceSendAll() override {}
};
