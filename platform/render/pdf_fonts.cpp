// Composite fonts with their widths, ToUnicode maps and subsets made by HarfBuzz's subsetter.
#include "platform/render/pdf_fonts.h"

#include <fontconfig/fontconfig.h>
#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <QByteArray>

namespace render {

namespace {

// The tables a subset for PDF needs; layout tables are left out, as the glyphs are shaped already.
constexpr const char* kTables[] = {"head", "hhea", "hmtx", "maxp", "OS/2", "name", "cmap",
                                   "post", "glyf", "loca", "CFF ", "vhea", "vmtx"};

// Tables of a face's file a PDF has no use for: layout (the glyphs are shaped already), colour and bitmaps.
constexpr const char* kDroppedTables[] = {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "COLR", "CPAL", "SVG ",
                                          "sbix", "CBDT", "CBLC", "EBDT", "EBLC", "EBSC", "kern", "DSIG", "morx",
                                          "kerx", "VORG", "STAT", "meta", "gasp", "hdmx", "LTSH", "VDMX", "PCLT"};

// HarfBuzz objects are reference counted: each of these owners holds one reference and gives it
// back, while HarfBuzz keeps its own for as long as it needs the object.
struct BlobDeleter {
    void operator()(hb_blob_t* b) const { hb_blob_destroy(b); }
};
struct FaceDeleter {
    void operator()(hb_face_t* f) const { hb_face_destroy(f); }
};
using Blob = std::unique_ptr<hb_blob_t, BlobDeleter>;
using Face = std::unique_ptr<hb_face_t, FaceDeleter>;

// A PDF name made of the ASCII letters and digits of a face's name.
std::string name_part(const QString& s) {
    std::string out;
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        // "DejaVu Sans" becomes "DejaVuSans". A name without ASCII letters or digits gives "", for
        // which write() has a fallback.
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) out += static_cast<char>(u);
    }
    return out;
}

// The six-letter tag a subset's name starts with, one for each font of the file.
std::string subset_tag(std::size_t index) {
    std::string tag = "PDAAAA";
    // Counts in base 26 from the last letter, leaving the first two fixed: index 0 gives PDAAAA, 1
    // gives PDAAAB and 27 gives PDAABB.
    for (int i = 5; i >= 2 && index > 0; --i, index /= 26)
        tag[static_cast<std::size_t>(i)] = static_cast<char>('A' + index % 26);
    return tag + "+";
}

// `digits` is a minimum, padded with zeros: 0x41 at four digits is 0041. The buffer has room for
// the eight digits of any 32-bit value.
void append_hex(std::string& out, std::uint32_t value, int digits) {
    char hex[12];
    std::snprintf(hex, sizeof hex, "%0*X", digits, value);
    out += hex;
}

// Lets a reader turn the glyph ids shown on the pages back into text for search and copying. Ids
// above FFFF are left out because the codes are two bytes. Sorting makes the output independent of
// the hash map's order; glyphs are unique keys, so the pointers never decide it.
std::string to_unicode_cmap(const std::unordered_map<std::uint32_t, std::u16string>& texts) {
    std::vector<std::pair<std::uint32_t, const std::u16string*>> entries;
    entries.reserve(texts.size());
    for (const auto& [glyph, text] : texts) {
        if (!text.empty() && glyph <= 0xFFFF) entries.emplace_back(glyph, &text);
    }
    std::sort(entries.begin(), entries.end());
    std::string out =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) "
        "/Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A bfchar block may hold at most 100 entries, so 250 glyphs are written as blocks of 100, 100
    // and 50.
    for (std::size_t i = 0; i < entries.size(); i += 100) {
        const std::size_t n = std::min<std::size_t>(100, entries.size() - i);
        out += std::to_string(n) + " beginbfchar\n";
        for (std::size_t k = i; k < i + n; ++k) {
            out += '<';
            append_hex(out, entries[k].first, 4);
            out += "> <";
            // The text is UTF-16, so a character outside the basic plane takes both its units:
            // U+1F600 is written as D83DDE00.
            for (const char16_t unit : *entries[k].second) append_hex(out, unit, 4);
            out += ">\n";
        }
        out += "endbfchar\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

// The face of `raw` read from its file (mapped, not copied), found through fontconfig by its family and
// style and taken only when its head table is the face's own; nothing else.
Face face_from_file(const QRawFont& raw) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return Face();
    const QByteArray family = raw.familyName().toUtf8(), style = raw.styleName().toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    if (!style.isEmpty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.constData()));
    // FcFontMatch expects both substitutions to have been made. It returns the nearest font rather
    // than failing on an unknown name, which is why the result is checked below.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return Face();
    FcChar8* file = nullptr;
    int index = 0;
    Face face;
    // `file` points into `match`, so the face has to be made before the match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        const Blob blob(hb_blob_create_from_file_or_fail(reinterpret_cast<const char*>(file)));
        // The face takes its own reference to the blob, so the mapping outlives this scope.
        if (blob) face.reset(hb_face_create(blob.get(), static_cast<unsigned>(std::max(0, index))));
    }
    FcPatternDestroy(match);
    if (!face) return face;
    // The head table carries the font's checksum and modification time, so equal bytes tell the
    // same font from another version or a substitute. A mismatch returns no face, and
    // subset_face() falls back on Qt's tables.
    const Blob head(hb_face_reference_table(face.get(), HB_TAG('h', 'e', 'a', 'd')));
    unsigned length = 0;
    const char* data = hb_blob_get_data(head.get(), &length);
    const QByteArray own = raw.fontTable("head");
    if (data == nullptr || own.isEmpty() || QByteArray(data, static_cast<qsizetype>(length)) != own) return Face();
    return face;
}

}  // namespace

// Ownership passes to the caller, who must destroy the face; null when no matching file was found.
hb_face_t* face_file_of(const QRawFont& raw) { return face_from_file(raw).release(); }

namespace {

// Reads the compact font format far enough to tell whether a CFF table is CID-keyed (its Top DICT opens
// with ROS) with each glyph's CID its glyph id (the charset counts 1, 2, 3, ...). Such a subset keeps
// every glyph's CID when its glyphs are numbered anew, so pages showing glyph ids as CIDs stay right.
class CffReader {
public:
    // Only views the table, so the blob behind `data` must outlive the reader.
    explicit CffReader(std::string_view data) : d_(data) {}

    // Walks from the header, whose third byte is its size, over the Name INDEX to the first Top
    // DICT, and takes the positions of the charset and the glyph outlines from there. Anything
    // missing or unexpected answers false, which makes subset_face() keep the glyph ids instead.
    bool cids_are_glyph_ids() const {
        std::size_t first = 0;
        const std::size_t top = skip_index(byte(2), first);  // past the Name INDEX
        std::size_t dict_end = 0;
        skip_index(top, first, &dict_end);
        std::size_t charset = 0, charstrings = 0;
        bool ros = false, opened = false;
        std::vector<long> operands;
        // In a DICT the operands come before their operator, so they are gathered until one
        // arrives and then dropped.
        for (std::size_t at = first; at < dict_end && at < d_.size();) {
            const unsigned b = byte(at);
            if (b <= 21) {
                // Byte 12 introduces a two-byte operator, numbered here as 1200 plus the second
                // byte: 12 30, which is ROS, becomes 1230.
                const unsigned op = b == 12 ? 1200 + byte(at + 1) : b;
                at += b == 12 ? 2 : 1;
                // Only the first operator counts, since a CID-keyed font must open its Top DICT
                // with ROS.
                if (!opened) ros = op == 1230;
                opened = true;
                // Operator 15 gives the charset's offset and 17 that of the CharStrings. A
                // negative value becomes 0, which is treated below like an absent one.
                if (op == 15 && !operands.empty()) charset = static_cast<std::size_t>(std::max(0L, operands.back()));
                if (op == 17 && !operands.empty())
                    charstrings = static_cast<std::size_t>(std::max(0L, operands.back()));
                operands.clear();
            } else {
                operands.push_back(operand(at));
            }
        }
        if (!ros || charset == 0 || charstrings == 0) return false;
        // The CharStrings INDEX holds one item per glyph, so its leading count is the number of
        // glyphs.
        const std::size_t glyphs = (byte(charstrings) << 8) | byte(charstrings + 1);
        // The charset does not list glyph 0, so the check starts at glyph 1, just past the format
        // byte.
        std::size_t next = 1, at = charset + 1;  // CIDs of glyphs 1, 2, ... in turn
        const unsigned format = byte(charset);
        while (next < glyphs) {
            if (at + 2 > d_.size()) return false;
            const std::size_t cid = (byte(at) << 8) | byte(at + 1);
            if (cid != next) return false;
            if (format == 0) {
                ++next;
                at += 2;
            } else if (format == 1 || format == 2) {
                // Formats 1 and 2 store ranges: a first CID and how many follow it, in one or two
                // bytes. In format 2 the bytes 00 01 03 E6 mean CID 1 and 998 more, so `next`
                // becomes 1000 and a font of 1000 glyphs is covered by one range.
                const std::size_t left = format == 1 ? byte(at + 2) : (byte(at + 2) << 8) | byte(at + 3);
                next += left + 1;
                at += format == 1 ? 3 : 4;
            } else {
                return false;
            }
        }
        return true;
    }

private:
    // Reads past the end give 0, so the parsing code can follow offsets from the font without
    // checking each one.
    unsigned byte(std::size_t at) const { return at < d_.size() ? static_cast<unsigned char>(d_[at]) : 0U; }
    // Skips the INDEX at `at`: the offset after it; `first` becomes where its first item begins and
    // `first_end` where that item ends.
    std::size_t skip_index(std::size_t at, std::size_t& first, std::size_t* first_end = nullptr) const {
        const unsigned count = (byte(at) << 8) | byte(at + 1);
        // An empty INDEX is just its two-byte count, with neither offset size nor offsets.
        if (count == 0) return first = at + 2;
        const unsigned size = byte(at + 2);
        // With an impossible offset size, everything after this is placed at the end of the data,
        // where reads give 0 and the check answers false.
        if (size < 1 || size > 4) return first = d_.size();
        const auto offset = [&](unsigned i) {
            std::size_t v = 0;
            for (unsigned k = 0; k < size; ++k) v = (v << 8) | byte(at + 3 + std::size_t{i} * size + k);
            return v;
        };
        // Offsets count from 1, hence the base one byte before the data. An INDEX at 4 with one
        // item and one-byte offsets has them at 7 and 8; the base is 8, and the first offset, 1,
        // leads to 9.
        const std::size_t data = at + 3 + (std::size_t{count} + 1) * size - 1;
        first = data + offset(0);
        if (first_end != nullptr) *first_end = data + offset(1);
        return data + offset(count);
    }
    // One DICT operand from `at`, which moves past it; reals count as 0.
    long operand(std::size_t& at) const {
        const unsigned b = byte(at);
        if (b == 28) {
            // `at` moves first, so the bytes of the number are read backwards from the new
            // position. The cast to 16 bits restores the sign.
            at += 3;
            return static_cast<std::int16_t>((byte(at - 2) << 8) | byte(at - 1));
        }
        if (b == 29) {
            at += 5;
            return static_cast<std::int32_t>((byte(at - 4) << 24) | (byte(at - 3) << 16) | (byte(at - 2) << 8) |
                                             byte(at - 1));
        }
        if (b == 30) {
            // A real is packed as half-byte digits and ends at the first half-byte F, in either
            // position.
            for (++at; at < d_.size(); ++at) {
                if ((byte(at) & 0x0F) == 0x0F || (byte(at) & 0xF0) == 0xF0) break;
            }
            ++at;
            return 0;
        }
        if (b >= 32 && b <= 246) {
            ++at;
            // One byte holds -107 to 107: 139 is 0 and 149 is 10.
            return static_cast<long>(b) - 139;
        }
        if (b >= 247 && b <= 254) {
            at += 2;
            const long v = (static_cast<long>(b & 3U) << 8) + static_cast<long>(byte(at - 1)) + 108;
            return b <= 250 ? v : -v;
        }
        // A byte that starts no number is still stepped over, so the DICT loop moves on with every
        // call.
        ++at;
        return 0;
    }

    std::string_view d_;
};

// The view lasts only as long as the blob; a blob without data gives an empty view.
std::string_view table_data(const Blob& table) {
    unsigned length = 0;
    const char* data = hb_blob_get_data(table.get(), &length);
    return data == nullptr ? std::string_view() : std::string_view(data, length);
}

}  // namespace

// Opens the face, settles which kind of font program to make, then has HarfBuzz plan and carry out
// the subset. Every failure returns with empty `data`, which write() takes as "nothing to embed".
FontSubset subset_face(const QRawFont& raw, const std::vector<std::uint32_t>& glyphs) {
    FontSubset out;
    std::vector<std::uint32_t>& new_ids = out.new_ids;
    bool cff = false;
    Face face = face_from_file(raw);
    if (!face) {
        // The face's tables as Qt reads them, made into a font file.
        const Face builder(hb_face_builder_create());
        std::vector<QByteArray> tables;  // alive until the builder's face is written out
        for (const char* tag : kTables) {
            QByteArray data = raw.fontTable(tag);
            if (data.isEmpty()) continue;
            const Blob blob(hb_blob_create(data.constData(), static_cast<unsigned>(data.size()),
                                           HB_MEMORY_MODE_READONLY, nullptr, nullptr));
            hb_face_builder_add_table(builder.get(), hb_tag_from_string(tag, 4), blob.get());
            // The blob points at the array's bytes without copying them. Moving the array hands
            // over the same buffer, so the pointer stays good.
            tables.push_back(std::move(data));
        }
        if (tables.empty()) return out;
        const Blob whole(hb_face_reference_blob(builder.get()));
        face.reset(hb_face_create(whole.get(), 0));
    }
    // A CFF face whose CIDs are its glyph ids is subset to its bare CFF table, glyphs numbered anew but
    // keeping their CIDs; any other CFF subset keeps the glyph ids the pages show.
    const Blob outlines(hb_face_reference_table(face.get(), HB_TAG('C', 'F', 'F', ' ')));
    cff = !table_data(outlines).empty();
    const bool bare = cff && CffReader(table_data(outlines)).cids_are_glyph_ids();
    // Without a charset that preserves CIDs, renumbering would make the ids on the pages select
    // other glyphs, so the ids are retained.
    const bool keep_ids = cff && !bare;
    if (bare) {
        // Its other tables are not written: without them the subset is planned without reading the face's
        // whole character map.
        Face only(hb_face_builder_create());
        for (const char* tag : {"head", "maxp", "CFF "}) {
            const Blob table(hb_face_reference_table(face.get(), hb_tag_from_string(tag, 4)));
            hb_face_builder_add_table(only.get(), hb_tag_from_string(tag, 4), table.get());
        }
        face = std::move(only);
    }
    out.kind = !cff ? FontSubset::Kind::TrueType : bare ? FontSubset::Kind::BareCff : FontSubset::Kind::OpenTypeCff;
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (input == nullptr) return out;
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : kDroppedTables) hb_set_add(dropped, hb_tag_from_string(tag, 4));
    hb_set_t* set = hb_subset_input_glyph_set(input);
    // Glyph 0, .notdef, has to be in every font, whether or not a page shows it.
    hb_set_add(set, 0);
    for (const std::uint32_t g : glyphs) hb_set_add(set, g);
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NO_HINTING |
                                         (keep_ids ? HB_SUBSET_FLAGS_RETAIN_GIDS : HB_SUBSET_FLAGS_DEFAULT));
    // Planning is kept apart from execution because the mapping from old to new ids is read from
    // the plan.
    hb_subset_plan_t* plan = hb_subset_plan_create_or_fail(face.get(), input);
    hb_subset_input_destroy(input);
    if (plan == nullptr) return out;
    const hb_map_t* old_to_new = hb_subset_plan_old_to_new_glyph_mapping(plan);
    // Filled in the order of `glyphs`, so write() can pair the two by index: if 0, 5 and 9 are
    // kept and become 0, 1 and 2, the glyphs {5, 9} get {1, 2}.
    new_ids.reserve(glyphs.size());
    for (const std::uint32_t g : glyphs) {
        // A glyph the face does not have stays .notdef.
        const hb_codepoint_t id = hb_map_get(old_to_new, g);
        new_ids.push_back(id == HB_MAP_VALUE_INVALID ? 0 : id);
    }
    const Face subset(hb_subset_plan_execute_or_fail(plan));
    hb_subset_plan_destroy(plan);
    if (!subset) return out;
    // The bare form embeds the CFF table alone; the other kinds embed the complete font file.
    const Blob file(bare ? hb_face_reference_table(subset.get(), HB_TAG('C', 'F', 'F', ' '))
                         : hb_face_reference_blob(subset.get()));
    // Copied, as the blob is released on return.
    out.data = std::string(table_data(file));
    return out;
}

// Looks among recently seen fonts first, then by family, style name, weight and style, and adds an
// entry when neither finds one. The index stays valid because entries are never removed here.
std::size_t PdfFonts::font_of(const QRawFont& raw) {
    for (const auto& [seen, font] : recent_) {
        if (seen == raw) return font;
    }
    std::size_t found = fonts_.size();
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        const QRawFont& f = fonts_[i].raw;
        // Size is not compared: one face at 10 and at 20 pixels shares an entry, which works
        // because widths are kept in thousandths of the em.
        if (f.familyName() == raw.familyName() && f.styleName() == raw.styleName() && f.weight() == raw.weight() &&
            f.style() == raw.style()) {
            found = i;
            break;
        }
    }
    if (found == fonts_.size()) {
        Font font;
        font.raw = raw;
        // Reserved at first use, so pages can refer to the font long before write() produces the
        // object.
        font.object = file_.reserve();
        if (raw.style() != QFont::StyleNormal) {
            // The face's own style: bit 1 of the head table's macStyle is italic.
            const QByteArray head = raw.fontTable("head");
            // Set when a slanted style was asked for but the face's italic bit is clear. The low
            // byte of macStyle is at offset 45, hence the minimum of 46 bytes.
            font.slanted = head.size() >= 46 && (static_cast<unsigned char>(head[45]) & 2U) == 0;
        }
        fonts_.push_back(std::move(font));
    }
    // Dropping the list costs only the shortcut; the search through `fonts_` still finds the same
    // index.
    if (recent_.size() >= 256) recent_.clear();
    recent_.emplace_back(raw, found);
    return found;
}

double PdfFonts::width(std::size_t font, std::uint32_t glyph) {
    Font& f = fonts_[font];
    // This does more than cache: the keys of `widths` are the glyphs write() puts in the subset
    // and in the width array, so a glyph has to pass through here to be embedded.
    auto [it, added] = f.widths.try_emplace(glyph, 0.0);
    if (added) {
        const quint32 g = glyph;
        QPointF advance;
        // Scales to thousandths of the em: an advance of 6 at 12 pixels is 500. When Qt gives no
        // advance, the width stays 0.
        const double pixels = f.raw.pixelSize();
        if (pixels > 0 && f.raw.advancesForGlyphIndexes(&g, &advance, 1, QRawFont::UseDesignMetrics))
            it->second = advance.x() / pixels * 1000.0;
    }
    return it->second;
}

void PdfFonts::map_text(std::size_t font, const std::uint32_t* glyphs, std::size_t count, const QString& text) {
    Font& f = fonts_[font];
    bool all = true;
    // Ends early once every glyph of the run has a text, which spares repeated words the lookups
    // below.
    for (std::size_t i = 0; i < count && all; ++i) all = f.texts.count(glyphs[i]) != 0;
    if (all) return;
    // Each character's own glyph in this face, then glyph by character where the counts agree.
    std::vector<std::u16string> chars;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character of two units; a lone surrogate counts as a character
        // by itself.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        chars.emplace_back(reinterpret_cast<const char16_t*>(text.constData() + i), static_cast<std::size_t>(n));
        i += n - 1;
    }
    for (const std::u16string& c : chars) {
        quint32 g = 0;
        int n = 1;
        const QChar* units = reinterpret_cast<const QChar*>(c.data());
        // Glyph 0 means the face lacks the character, so it gets no text. try_emplace keeps the
        // first text recorded for a glyph.
        if (f.raw.glyphIndexesForChars(units, static_cast<int>(c.size()), &g, &n) && n >= 1 && g != 0)
            f.texts.try_emplace(g, c);
    }
    // Catches glyphs that shaping put in place of a character's usual one. Three characters and
    // three glyphs pair up in turn; two characters joined into one ligature do not match in count,
    // so nothing is guessed.
    if (chars.size() == count) {
        for (std::size_t i = 0; i < count; ++i) f.texts.try_emplace(glyphs[i], chars[i]);
    }
}

// Belongs after the last page and before the file is finished: glyphs and texts gathered later
// would not be in the fonts written here.
void PdfFonts::write_all() {
    for (std::size_t i = 0; i < fonts_.size(); ++i) write(i, fonts_[i]);
}

void PdfFonts::write(std::size_t index, Font& font) {
    std::vector<std::uint32_t> glyphs;
    glyphs.reserve(font.widths.size());
    for (const auto& [glyph, w] : font.widths) glyphs.push_back(glyph);
    // Ascending order is needed twice below: for finding runs of widths, and for taking the last
    // glyph as the highest.
    std::sort(glyphs.begin(), glyphs.end());
    const std::string name = subset_tag(index) +
                             (name_part(font.raw.familyName()).empty() ? "Font" : name_part(font.raw.familyName())) +
                             (name_part(font.raw.styleName()).empty() ? "" : "-" + name_part(font.raw.styleName()));
    const FontSubset made = subset_face(font.raw, glyphs);
    const std::string& subset = made.data;
    const std::vector<std::uint32_t>& new_ids = made.new_ids;
    const bool cff = made.kind != FontSubset::Kind::TrueType;

    // Numbered together up front, as these objects refer to one another before they are written.
    const std::uint32_t cid = file_.reserve(), descriptor = file_.reserve(), unicode = file_.reserve();
    // Zero means the subset failed: the font is then described by name and widths, without an
    // embedded program.
    const std::uint32_t program = subset.empty() ? 0 : file_.reserve();
    // Glyph ids stay the pages' CIDs: a CFF subset keeps them as CIDs or as glyph ids, a TrueType one is
    // reached through a map of CIDs to its new glyph ids.
    const std::uint32_t gid_map = subset.empty() || cff ? 0 : file_.reserve();
    file_.object(font.object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                                  " /Encoding /Identity-H /DescendantFonts [" + std::to_string(cid) +
                                  " 0 R] /ToUnicode " + std::to_string(unicode) + " 0 R >>");
    std::string widths = "[";
    // Consecutive glyphs share one list headed by the first id: glyphs 5, 6 and 9 with widths 500,
    // 600.25 and 0 give "[5 [500 600.25] 9 [0] ]".
    for (std::size_t i = 0; i < glyphs.size();) {
        std::size_t end = i + 1;
        while (end < glyphs.size() && glyphs[end] == glyphs[end - 1] + 1) ++end;
        widths += std::to_string(glyphs[i]) + " [";
        for (std::size_t k = i; k < end; ++k) {
            if (k > i) widths += ' ';
            append_number(widths, font.widths[glyphs[k]], 2);
        }
        widths += "] ";
        i = end;
    }
    widths += ']';
    std::string cid_font =
        "<< /Type /Font /Subtype /" + std::string(cff ? "CIDFontType0" : "CIDFontType2") + " /BaseFont /" + name +
        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
        std::to_string(descriptor) + " 0 R /DW 1000 /W " + widths;
    // A renumbered TrueType subset needs the map. Without a subset the ids are still the face's
    // own, so Identity fits; a CFF font takes no such entry.
    if (gid_map != 0) cid_font += " /CIDToGIDMap " + std::to_string(gid_map) + " 0 R";
    else if (!cff) cid_font += " /CIDToGIDMap /Identity";
    file_.object(cid, cid_font + " >>");

    // Turns Qt's pixel measures into thousandths of the em; a font without a pixel size gets
    // zeros.
    const double em = font.raw.pixelSize() > 0 ? 1000.0 / font.raw.pixelSize() : 0.0;
    std::string d = "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [";
    const QByteArray head = font.raw.fontTable("head");
    if (head.size() >= 54) {
        const auto s16 = [&head](int at) {
            // The table is big-endian and these values are signed: FF 38 reads as -200.
            return static_cast<std::int16_t>((static_cast<unsigned char>(head[at]) << 8) |
                                             static_cast<unsigned char>(head[at + 1]));
        };
        // The box is stored in the font's design units, with the units per em at offset 18: in a
        // font of 2048 units, a top of 1901 becomes 928.
        const double upem = (static_cast<unsigned char>(head[18]) << 8) | static_cast<unsigned char>(head[19]);
        const double k = upem > 0 ? 1000.0 / upem : 1.0;
        for (int at : {36, 38, 40, 42}) {
            append_number(d, s16(at) * k, 0);
            d += ' ';
        }
    } else {
        d += "0 0 1000 1000";
    }
    d += "] /ItalicAngle 0 /Ascent ";
    append_number(d, font.raw.ascent() * em, 0);
    d += " /Descent ";
    // Qt gives the descent as a positive distance, while PDF wants a position below the baseline,
    // hence the minus.
    append_number(d, -font.raw.descent() * em, 0);
    d += " /CapHeight ";
    append_number(d, font.raw.capHeight() * em, 0);
    d += " /StemV 80";
    if (program != 0) d += std::string(cff ? " /FontFile3 " : " /FontFile2 ") + std::to_string(program) + " 0 R";
    file_.object(descriptor, d + " >>");
    file_.stream(unicode, "", to_unicode_cmap(font.texts));
    if (gid_map != 0) {
        // Two bytes for every CID up to the highest one used; those not in the subset stay 0 and
        // show .notdef. If glyph 5 became glyph 258, bytes 10 and 11 are 01 02.
        std::string map(2 * (static_cast<std::size_t>(glyphs.empty() ? 0 : glyphs.back()) + 1), '\0');
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            map[2 * glyphs[i]] = static_cast<char>(new_ids[i] >> 8);
            map[2 * glyphs[i] + 1] = static_cast<char>(new_ids[i] & 0xFF);
        }
        file_.stream(gid_map, "", map);
    }
    if (program != 0) {
        // The key names the format of the program: /Subtype for the two CFF kinds, and for
        // TrueType /Length1, the size before deflating.
        file_.stream(program,
                     made.kind == FontSubset::Kind::BareCff       ? "/Subtype /CIDFontType0C"
                     : made.kind == FontSubset::Kind::OpenTypeCff ? "/Subtype /OpenType"
                                                                  : "/Length1 " + std::to_string(subset.size()),
                     subset);
    }
}

}  // namespace render
