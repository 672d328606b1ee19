// Reply lists as plain texts, for the handlers that keep what they read as game records: every element of a row
// becomes its text (integers in decimal, 64-bit ones whole; raw text as it is; anything else "").
#pragma once

#include <string>
#include <vector>

struct ReplyList;
struct ReplyMap;

namespace replyrows {

using Row = std::vector<std::string>;

// The elements of a list as texts.
Row textsOf(const ReplyList* list);
// The rows of a list of lists; an element that is no list becomes an empty row.
std::vector<Row> rowsOf(const ReplyList* list);
// The same for the list under a key of a reply map; nothing when the key is absent or holds no list.
Row textsAt(const ReplyMap* map, const char* key);
std::vector<Row> rowsAt(const ReplyMap* map, const char* key);

}  // namespace replyrows
