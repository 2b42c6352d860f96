// Assignments of a Modify text located by the engine's reader.
#include "platform/engine/syntax/assignment_text.h"

#include "platform/engine/layout/layout.h"
#include "platform/engine/syntax/reader.h"

namespace dw {

std::vector<AssignmentText> assignment_texts(std::u16string_view text) {
    std::vector<AssignmentText> out;
    Reader r(text);
    try {
        while (true) {
            r.skip_space();
            if (r.at_end()) break;
            AssignmentText a;
            // For "t_1.x=5" at the start of the text, statement is 0, start is 6, end is 7 and the
            // key is "t_1.x".
            a.statement = r.position();
            const std::u16string word = fold(r.read_word());
            if (word.empty()) break;
            if ((word == u"create" || word == u"destroy") && r.peek() == u' ') {
                r.skip_space();
                std::u16string name = fold(r.read_word());
                // In "destroy column b" the word after "column" is the name, so one more word is
                // taken. Without a blank after it, "column" itself is the name.
                if (word == u"destroy" && name == u"column" && r.peek() == u' ') {
                    r.skip_space();
                    name = fold(r.read_word());
                }
                if (name.empty()) break;
                // The clause is read only to move past its brackets; nothing of it is kept.
                if (word == u"create") {
                    r.expect(u'(');
                    Clause clause;
                    r.read_attributes(clause, false);
                }
                continue;
            }
            const std::size_t dot = word.find(u'.');
            // Both sides of the dot must hold something: "x", ".x" and "t_1." each end the
            // reading.
            if (dot == std::u16string::npos || dot == 0 || dot + 1 == word.size()) break;
            if (r.peek() != u'=') break;
            r.seek(r.position() + 1);
            // The span starts right after the "=", so it includes the quotes that the read value
            // no longer has.
            a.start = r.position();
            const char16_t c = r.peek();
            if (c == u'"' || c == u'\'') a.value = r.read_quoted();
            else a.value = rt::String(r.read_bare(false));  // empty when a blank follows the "="
            a.key = word;
            a.end = r.position();
            // Added only once the value has been read, so a value that throws leaves no
            // half-filled entry behind.
            out.push_back(std::move(a));
        }
    } catch (const SyntaxError&) {
        // the rest does not read: the assignments before it stand
    }
    return out;
}

const AssignmentText* find_assignment(const std::vector<AssignmentText>& assignments, std::u16string_view key) {
    // Keys are compared exactly, and the stored ones are folded, so a key with capitals finds
    // nothing.
    for (const AssignmentText& a : assignments)
        if (a.key == key) return &a;
    return nullptr;
}

}  // namespace dw
