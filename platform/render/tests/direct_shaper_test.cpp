// Texts shaped with HarfBuzz over the faces' files against Qt's layout of them: the same glyphs at the
// same places, and the texts Qt must lay out left to it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextLayout>
#include <QPdfWriter>

#include "platform/render/direct_shaper.h"
#include "platform/render/font.h"
#include "platform/render/tests/render_test_support.h"

namespace render {
namespace {

// Compares the project's own shaping with Qt's layout as the reference. Each test builds fonts for
// a device at 1200 dots per inch, asks a DirectShaper or a ShapedTexts for a line or for cursor
// places, and holds the answer against what Qt gives for the same text, font and device. The
// shaper may refuse a text, so most comparisons are guarded by its answer, and two of the tests
// count the accepted ones so that they cannot pass by comparing nothing. The last test turns this
// round and demands refusals.
class DirectShaperTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, as QFont, QTextLayout and QPdfWriter need a
    // running QGuiApplication.
    static void SetUpTestSuite() { testing::start(); }
    static QFont font(const char16_t* face, std::int32_t height, std::int32_t weight, bool italic,
                      QPaintDevice* device) {
        // The zoom of 1.0 keeps the report font's own size. Passing the device to QFont ties the
        // font to that device's resolution, so a font made for one device should not be reused for
        // another with a different resolution.
        rt::ReportFont f;
        f.face = face;
        f.height = height;
        f.weight = weight;
        f.italic = italic;
        return QFont(to_zoomed_font(f, 1.0), device);
    }
    // The same glyphs at the same places, the same width, ink and height.
    static void expect_same(const ShapedLine& expected, const ShapedLine& own, const std::string& where) {
        // The directly shaped line must be one glyph run. A failed ASSERT leaves only this helper,
        // not the calling test, so the remaining texts are still compared.
        ASSERT_EQ(own.runs.size(), 1) << where;
        const QGlyphRun& b = own.runs[0];
        QList<quint32> glyphs;
        QList<QPointF> positions;
        // Qt may split the line into several runs, so their glyphs and positions are joined in
        // order before the comparison. Each of those runs must also have the family and pixel size
        // of the single own run, so a line for which Qt mixes two fonts does not count as equal.
        for (const QGlyphRun& a : expected.runs) {
            glyphs += a.glyphIndexes();
            positions += a.positions();
            EXPECT_EQ(a.rawFont().familyName(), b.rawFont().familyName()) << where;
            EXPECT_DOUBLE_EQ(a.rawFont().pixelSize(), b.rawFont().pixelSize()) << where;
        }
        EXPECT_EQ(glyphs, b.glyphIndexes()) << where;
        // Must stop here on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(positions.size(), b.positions().size()) << where;
        for (qsizetype i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(positions[i].x(), b.positions()[i].x(), 1e-6) << where << " glyph " << i;
            EXPECT_NEAR(positions[i].y(), b.positions()[i].y(), 1e-6) << where << " glyph " << i;
        }
        // Widths, like positions, may differ by rounding of floating point sums; the ink must be
        // exactly equal.
        EXPECT_NEAR(expected.width, own.width, 1e-6) << where;
        EXPECT_EQ(expected.ink, own.ink) << where;
        EXPECT_DOUBLE_EQ(expected.height, own.height) << where;
    }
};

TEST_F(DirectShaperTest, GivesQtsGlyphsPositionsWidthAndHeight) {
    // The PDF goes into memory and is never looked at; the writer serves only as a device with a
    // resolution. The buffer is declared before the writer because locals are destroyed in reverse
    // order and the writer holds a pointer to it.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter device(&nowhere);
    device.setResolution(1200);
    const char16_t* faces[] = {u"黑体", u"宋体", u"Arial", u"Times New Roman", u"Courier New"};
    const char16_t* texts[] = {u"销售清单",
                               u"第 12 页 / 共 160 页",
                               u"1,234,567.89",
                               u"小计",
                               u"AVATAR Wave To",
                               u"office affine fluffy",
                               u"  leading blanks",
                               u"Straße — «quoted» 1½",
                               u"商品 Item 12",
                               u"em\u2004space\u3000全角",
                               u"No\u00A0break",
                               u"商品 1234 Widget",
                               u"12 商品 Widget 部门 3",
                               u"Ελλάδα Greece",
                               u"WAV.ToYou",
                               u"x",
                               u"chief",
                               u"Fjord j",
                               u"1234567890",
                               u"10000",
                               u"Widget",
                               u"部门商品销售清单"};
    // Counts the combinations that were really compared, since a refused text is skipped without a
    // failure.
    int direct = 0;
    for (const char16_t* face : faces) {
        for (const auto& [height, weight, italic] :
             {std::tuple{-9, 400, false}, std::tuple{-14, 700, false}, std::tuple{-11, 400, true}}) {
            const QFont f = font(face, height, weight, italic, &device);
            // The two ShapedTexts differ only in their second argument: with false the line serves
            // as Qt's reference, with true it may come from direct shaping. All three objects are
            // made anew for each font.
            ShapedTexts qt(16, false);
            DirectShaper shaper;
            ShapedTexts with_direct(16, true);
            for (const char16_t* text : texts) {
                const QString s = QString::fromUtf16(text);
                ShapedLine own;
                // This call only asks whether the shaper takes the text. Its result is overwritten
                // on the next line by the one from ShapedTexts, so what gets compared is the line
                // as users of that class receive it.
                if (!shaper.shape(s, f, &device, own)) continue;
                own = with_direct.line(s, f, 0, &device);
                ++direct;
                const ShapedLine& expected = qt.line(s, f, 0, &device);
                const std::string where = QStringLiteral(u"%1 %2 %3: %4")
                                              .arg(QString::fromUtf16(face))
                                              .arg(height)
                                              .arg(italic)
                                              .arg(s)
                                              .toStdString();
                expect_same(expected, own, where);
            }
        }
    }
    // There are 5 faces, 3 font settings and 22 texts, so 330 combinations; more than 80 of them
    // must have been taken directly.
    EXPECT_GT(direct, 80) << "most texts are shaped directly";
}

TEST_F(DirectShaperTest, PlacesCursorsWhereQtsLayoutDoes) {
    // Only the resolution of this one-pixel image matters: 47244 dots per metre times 0.0254 is
    // 1199.998, so 1200 dots per inch, as for the PDF writer in the other tests.
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(47244);
    device.setDotsPerMeterY(47244);
    const char16_t* texts[] = {u"The quick brown fox jumps over the lazy dog, office affine fluffy AVATAR Wave",
                               u"商品销售清单，第 12 页 / 共 160 页：部门 3 的小计与合计 Widget 1,234.56",
                               u"Straße — «quoted» 1½ and ﬁve"};
    int direct = 0;
    for (const char16_t* face : {u"黑体", u"Arial", u"Times New Roman"}) {
        const QFont f = font(face, -9, 400, false, &device);
        DirectShaper shaper;
        for (const char16_t* text : texts) {
            const QString s = QString::fromUtf16(text);
            // The QTextLine below is a handle into this layout, which therefore has to live as
            // long as the line is asked for cursors.
            QTextLayout layout(s, f, &device);
            const QTextLine line = unwrapped_line(layout);
            std::vector<std::size_t> ends;
            // One cursor before each UTF-16 unit and one after the last, so a text of 3 units asks
            // for the 4 places 0, 1, 2 and 3. This includes places inside words, where a ligature
            // can cover several letters with one glyph.
            for (std::size_t i = 0; i <= static_cast<std::size_t>(s.size()); ++i) ends.push_back(i);
            std::vector<double> xs;
            if (shaper.cursor_positions(s, f, &device, ends, xs)) {
                ++direct;
                ASSERT_EQ(xs.size(), ends.size());
                for (std::size_t i = 0; i < ends.size(); ++i)
                    EXPECT_NEAR(line.cursorToX(static_cast<int>(i)), xs[i], 1e-6) << s.toStdString() << " at " << i;
            }
            // The cursors between words, as the wrapping asks for them.
            ends.clear();
            // Now a sparse list: for "ab cd e" it is 2 and 5. The answer at i belongs to the text
            // index ends[i], not to i itself, which is why the comparison below looks the index
            // up.
            for (qsizetype i = 0; i < s.size(); ++i) {
                if (s[i] == u' ') ends.push_back(static_cast<std::size_t>(i));
            }
            if (shaper.cursor_positions(s, f, &device, ends, xs)) {
                ++direct;
                for (std::size_t i = 0; i < ends.size(); ++i)
                    EXPECT_NEAR(line.cursorToX(static_cast<int>(ends[i])), xs[i], 1e-6)
                        << s.toStdString() << " at " << ends[i];
            }
        }
    }
    // 3 faces, 3 texts and 2 queries give at most 18 answers, of which more than 6 must come from
    // the shaper.
    EXPECT_GT(direct, 6);
}

// A measuring shaper shapes whole paragraphs for their breaks and single lines for their widths; the lines
// drawn from them (whole, or cut out of a paragraph at its spaces and between Chinese characters) are what
// Qt lays out for each line alone, and where the measured shaping cannot be cut, the line is shaped anew.
TEST_F(DirectShaperTest, DrawsWhatAMeasurerShapedAsQtLaysItOut) {
    // Measuring uses this image and drawing uses the PDF writer below. Both stand at 1200 dots per
    // inch, so widths taken on one can be held against lines shaped for the other.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(47244);
    image.setDotsPerMeterY(47244);
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter device(&nowhere);
    device.setResolution(1200);
    const char16_t* paragraphs[] = {
        u"The quick brown fox jumps over the lazy dog, AVATAR Wave To office affine fluffy",
        u"商品销售清单，第 12 页 / 共 160 页：部门 3 的小计与合计 Widget 1,234.56 WAV.ToYou",
        u"Fjord j Straße — «quoted» 1½ chief V. A. T. Yo"};
    for (const char16_t* face : {u"黑体", u"Arial", u"Times New Roman"}) {
        DirectShaper measurer(true);
        ShapedTexts qt(16, false);
        ShapedTexts drawn(16, true);
        for (const char16_t* text : paragraphs) {
            const QString p = QString::fromUtf16(text);
            // The places where a line may begin or end: the start, after a space, on either side
            // of a character above U+3000, and the end. For "a 商品" the list becomes 0, 2, 3, 4.
            std::vector<std::size_t> cuts{0};
            for (qsizetype i = 1; i < p.size(); ++i) {
                if (p[i - 1] == u' ' || p[i] > u'\u3000' || p[i - 1] > u'\u3000')
                    cuts.push_back(static_cast<std::size_t>(i));
            }
            cuts.push_back(static_cast<std::size_t>(p.size()));
            std::vector<double> xs;
            // The measuring has to come before the drawing, as the test is about lines drawn after
            // their paragraph was measured. The positions themselves are not checked here.
            measurer.cursor_positions(p, font(face, -9, 400, false, &image), &image, cuts, xs);
            const std::string short_line = QString(p.left(5)).toStdString();
            // Also measures the first five units as a line of their own. In the English paragraph
            // that is "The q", which ends inside a word and so is no piece the cuts can give.
            measurer.cursor_positions(p.left(5), font(face, -9, 400, false, &image), &image, {5}, xs);
            const QFont f = font(face, -9, 400, false, &device);
            for (std::size_t a = 0; a < cuts.size(); ++a) {
                // Steps over three ends at a time to keep the number of pairs down: from the first
                // cut, the ends tried are cuts 1, 4, 7 and so on.
                for (std::size_t b = a + 1; b < cuts.size(); b += 3) {
                    QString line = p.mid(static_cast<qsizetype>(cuts[a]), static_cast<qsizetype>(cuts[b] - cuts[a]));
                    while (line.endsWith(u' ')) line.chop(1);
                    // A piece of blanks is empty after the trimming, and one that starts with a
                    // blank is left out too; "The " was cut to "The" and is drawn.
                    if (line.isEmpty() || line.startsWith(u' ')) continue;
                    const std::string where = QString::fromUtf16(face).toStdString() + ": " + line.toStdString();
                    const ShapedLine own = drawn.line(line, f, 0, &device);
                    // Only a line of a single run can be compared, as expect_same demands exactly
                    // one; lines in several runs are passed over.
                    if (own.runs.size() == 1) expect_same(qt.line(line, f, 0, &device), own, where);
                }
            }
            // Draws the separately measured five units, the whole-line case beside the cut pieces
            // above.
            const ShapedLine own = drawn.line(p.left(5), f, 0, &device);
            if (own.runs.size() == 1) expect_same(qt.line(p.left(5), f, 0, &device), own, short_line);
        }
    }
}

// Unlike the other tests, a refusal is the required answer here. The texts are an empty one, a
// trailing blank, a tab, right-to-left letters alone and mixed with Japanese, and a zero width
// space inside a word; accepting one of them would bypass Qt's layout.
TEST_F(DirectShaperTest, LeavesMixedAndUnusualTextsToQt) {
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter device(&nowhere);
    device.setResolution(1200);
    const QFont f = font(u"Arial", -9, 400, false, &device);
    DirectShaper shaper;
    ShapedLine line;
    for (const char16_t* text : {u"", u"trailing ", u"tab\there", u"שלום", u"abc\u200Bdef", u"日本語 שלום"}) {
        EXPECT_FALSE(shaper.shape(QString::fromUtf16(text), f, &device, line))
            << QString::fromUtf16(text).toStdString();
    }
}

}  // namespace
}  // namespace render
