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

class DirectShaperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::start(); }
    static QFont font(const char16_t* face, std::int32_t height, std::int32_t weight, bool italic,
                      QPaintDevice* device) {
        rt::ReportFont f;
        f.face = face;
        f.height = height;
        f.weight = weight;
        f.italic = italic;
        return QFont(to_zoomed_font(f, 1.0), device);
    }
};

TEST_F(DirectShaperTest, GivesQtsGlyphsPositionsWidthAndHeight) {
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
                               u"Fjord j"};
    int direct = 0;
    for (const char16_t* face : faces) {
        for (const auto& [height, weight, italic] :
             {std::tuple{-9, 400, false}, std::tuple{-14, 700, false}, std::tuple{-11, 400, true}}) {
            const QFont f = font(face, height, weight, italic, &device);
            ShapedTexts qt(16, false);
            DirectShaper shaper;
            ShapedTexts with_direct(16, true);
            for (const char16_t* text : texts) {
                const QString s = QString::fromUtf16(text);
                ShapedLine own;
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
                ASSERT_EQ(own.runs.size(), 1) << where;
                const QGlyphRun& b = own.runs[0];
                QList<quint32> glyphs;
                QList<QPointF> positions;
                for (const QGlyphRun& a : expected.runs) {
                    glyphs += a.glyphIndexes();
                    positions += a.positions();
                    EXPECT_EQ(a.rawFont().familyName(), b.rawFont().familyName()) << where;
                    EXPECT_DOUBLE_EQ(a.rawFont().pixelSize(), b.rawFont().pixelSize()) << where;
                }
                EXPECT_EQ(glyphs, b.glyphIndexes()) << where;
                ASSERT_EQ(positions.size(), b.positions().size()) << where;
                for (qsizetype i = 0; i < positions.size(); ++i) {
                    EXPECT_NEAR(positions[i].x(), b.positions()[i].x(), 1e-6) << where << " glyph " << i;
                    EXPECT_NEAR(positions[i].y(), b.positions()[i].y(), 1e-6) << where << " glyph " << i;
                }
                EXPECT_NEAR(expected.width, own.width, 1e-6) << where;
                EXPECT_EQ(expected.ink, own.ink) << where;
                EXPECT_DOUBLE_EQ(expected.height, own.height) << where;
            }
        }
    }
    EXPECT_GT(direct, 80) << "most texts are shaped directly";
}

TEST_F(DirectShaperTest, PlacesCursorsWhereQtsLayoutDoes) {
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
            QTextLayout layout(s, f, &device);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            std::vector<std::size_t> ends;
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
    EXPECT_GT(direct, 6);
}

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
