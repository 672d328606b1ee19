// The collection detail's part of the answers to the messages shown over it.
#pragma once

struct OneButtonAnswer;

namespace collection {
// OK on a message over the collection detail: the detail takes touches again.
void releaseDetail(const OneButtonAnswer& answer);
}  // namespace collection
