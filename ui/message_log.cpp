#include "ui/message_log.h"

namespace qv {

std::vector<std::shared_ptr<TTextLine>> Message_List;

namespace {
constexpr std::size_t MAX_LINES = 30;
}

int Add_Message(const std::string& text, int style) {
    // The log is not drawn yet, so the text stays one line; wrapping belongs to drawing it.
    auto line = std::make_shared<TTextLine>();
    line->Text = text;
    line->Style = style;
    Message_List.push_back(std::move(line));
    if (Message_List.size() > MAX_LINES) Message_List.erase(Message_List.begin());
    return 0;
}

void Reset_Message_Log() {
    Message_List.clear();
}

} // namespace qv
