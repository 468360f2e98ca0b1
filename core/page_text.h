#pragma once
#include <string>

namespace quornix {

// The readable text of an HTML page, for the catalogue pane when no browser
// control can be created: tags dropped, script, style and title bodies skipped,
// block tags turned into line breaks, the common entities decoded, runs of
// blanks collapsed. Bytes >= 0x80 pass through untouched (code page 936).
// Lines end in "\r\n" so a multi-line edit control shows them.
std::string PageText(const std::string& html);

}  // namespace quornix
