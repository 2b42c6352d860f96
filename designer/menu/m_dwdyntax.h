// The designer's menu bar m_dwdyntax: its fourteen top-level items in their fixed order, the format cascades
// whose check marks the designer window sets by position, and the radio check helper mf_check_me.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/menu.h"

/// Sets the common item style of the designer menu on one item.
void apply_common_style(rt::Menu& item);

/// "文件[&F]": the hidden file item that keeps position 1 (open, data source, about, halt).
class m_f : public rt::Menu {
    RT_CLASS(m_f, rt::Menu)

public:
    void constructor();
};

/// "文件": reload for editing, save, save as, export, and four items without an action.
class m_file1 : public rt::MenuCascade {
    RT_CLASS(m_file1, rt::MenuCascade)

public:
    void constructor();
};

/// "记录": preview rows, append and delete a row, and seven items without an effect.
class m_record : public rt::MenuCascade {
    RT_CLASS(m_record, rt::MenuCascade)

public:
    void constructor();
};

/// "编辑": properties, clipboard, front and back, undo and select all.
class m_pop_edit : public rt::MenuCascade {
    RT_CLASS(m_pop_edit, rt::MenuCascade)

public:
    void constructor();
};

/// "创建对象": the nineteen insert items; each arms the canvas with its object kind.
class m_new1 : public rt::MenuCascade {
    RT_CLASS(m_new1, rt::MenuCascade)

public:
    void constructor();
};

/// "前景色": sixteen foreground colours and a transparent background, with a radio mark.
class m_forecolor : public rt::MenuCascade {
    RT_CLASS(m_forecolor, rt::MenuCascade)

public:
    void constructor();
};

/// "背景色": sixteen opaque background colours and transparent, with a radio mark.
class m_backgroundcolor : public rt::MenuCascade {
    RT_CLASS(m_backgroundcolor, rt::MenuCascade)

public:
    void constructor();
};

/// "多对齐方式": the ten alignments of several objects after a reference object.
class m_allinline : public rt::MenuCascade {
    RT_CLASS(m_allinline, rt::MenuCascade)

public:
    void constructor();
};

/// "边框": the seven border styles; item k stands for the border code k - 1.
class m_border : public rt::MenuCascade {
    RT_CLASS(m_border, rt::MenuCascade)

public:
    void constructor();
};

/// "对齐": the four text alignments; item k stands for the alignment code k - 1.
class m_alignment : public rt::MenuCascade {
    RT_CLASS(m_alignment, rt::MenuCascade)

public:
    void constructor();
};

/// "字型": bold, italic and underline toggles.
class m_style : public rt::MenuCascade {
    RT_CLASS(m_style, rt::MenuCascade)

public:
    void constructor();
};

/// "字体": the 27 font faces.
class m_font : public rt::Menu {
    RT_CLASS(m_font, rt::Menu)

public:
    void constructor();
};

/// "字号": the 17 point sizes.
class m_fontsize : public rt::Menu {
    RT_CLASS(m_fontsize, rt::Menu)

public:
    void constructor();
};

/// "返回": closes the designer window through its ordinary close.
class m_return : public rt::Menu {
    RT_CLASS(m_return, rt::Menu)

public:
    void constructor();
    void clicked();
};

class m_dwdyntax : public rt::Menu {
    RT_CLASS(m_dwdyntax, rt::Menu)

public:
    // The top-level items in their fixed order; the window addresses 9 to 13 by position.
    rt::Ref<::m_f> m_f;
    rt::Ref<::m_file1> m_file1;
    rt::Ref<::m_record> m_record;
    rt::Ref<::m_pop_edit> m_pop_edit;
    rt::Ref<::m_new1> m_new1;
    rt::Ref<::m_forecolor> m_forecolor;
    rt::Ref<::m_backgroundcolor> m_backgroundcolor;
    rt::Ref<::m_allinline> m_allinline;
    rt::Ref<::m_border> m_border;
    rt::Ref<::m_alignment> m_alignment;
    rt::Ref<::m_style> m_style;
    rt::Ref<::m_font> m_font;
    rt::Ref<::m_fontsize> m_fontsize;
    rt::Ref<::m_return> m_return;

    void constructor();
    /// Checks item `index` (1-based) of `parent_menu` and clears every other; an index outside checks none.
    void mf_check_me(rt::Ref<rt::Menu> parent_menu, std::int16_t index);
};

namespace menu {
/// Top-level positions of the format cascades.
inline constexpr std::int32_t kBorderPosition = 9;
inline constexpr std::int32_t kAlignmentPosition = 10;
inline constexpr std::int32_t kStylePosition = 11;
inline constexpr std::int32_t kFontPosition = 12;
inline constexpr std::int32_t kFontSizePosition = 13;

/// Registers the designer menu classes with the library being registered.
void register_classes(rt::Registry& registry);
}  // namespace menu
