// The status bar's texts for one canvas object: kind caption by the first three letters of its type, then its
// name and geometry (the end points for a line).
#include "designer/window/status_text.h"

namespace window {
namespace {

// Fills the status bar for the object under the given name, or clears it when there is nothing to
// show. The object's type is read from the canvas and looked up by prefix in a fixed table; a type
// that is not in the table clears the bar as well. For a known type the name and four measurements
// are written, each read with its own Describe.
struct KindCaption {
    const char16_t* prefix;
    const char16_t* caption;
};

constexpr KindCaption kCaptions[] = {
    {u"bit", u"图片"},   {u"but", u"按钮"},   {u"col", u"数据列"}, {u"com", u"计算列"}, {u"gra", u"图形"},
    {u"gro", u"成组框"}, {u"lin", u"线"},     {u"ole", u"OLE"},    {u"ell", u"圆形"},   {u"rec", u"方形"},
    {u"rep", u"报表"},   {u"rou", u"矩形圆"}, {u"tab", u"BLOB"},   {u"tex", u"文本"},
};

const char16_t* caption_of(const rt::String& type) {
    // substr stops early on a shorter answer such as "!", which then matches no prefix and gives
    // nullptr.
    const std::u16string_view prefix = type.view().substr(0, 3);
    for (const KindCaption& k : kCaptions)
        if (prefix == k.prefix) return k.caption;
    return nullptr;
}

}  // namespace

void show_object(uo_report_statusbar& bar, rt::DataWindow& canvas, const rt::String& is_mouse) {
    if (is_mouse.empty() || is_mouse.view().find(u"sz__") != std::u16string_view::npos) {
        bar.uf_clear_statusbar();
        return;
    }
    const rt::String type = canvas.describe(is_mouse + u".type");
    const char16_t* caption = caption_of(type);
    if (!caption) {
        bar.uf_clear_statusbar();
        return;
    }
    const bool line = type == u"line";
    const char16_t* const paths[4] = {line ? u".x1" : u".x", line ? u".y1" : u".y", line ? u".x2" : u".width",
                                      line ? u".y2" : u".height"};
    const char16_t* const captions[4] = {line ? u"X1轴" : u"X轴", line ? u"Y1轴" : u"Y轴", line ? u"X2轴" : u"宽度",
                                         line ? u"Y2轴" : u"高度"};
    // The index ties paths, captions and panes together: for a line, index 2 reads .x2 and shows
    // it as X2轴 in the width pane.
    rt::StaticText* const panes[4] = {bar.st_x.get(), bar.st_y.get(), bar.st_width.get(), bar.st_height.get()};
    bar.st_type->set_text(rt::String(u"对象类型:") + caption);
    bar.st_name->set_text(u"名称:" + is_mouse);
    for (int i = 0; i < 4; ++i)
        panes[i]->set_text(rt::String(captions[i]) + u":" + canvas.describe(is_mouse + paths[i]));
}

}  // namespace window
