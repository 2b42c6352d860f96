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

class m_dwdyntax : public rt::Menu {
    RT_CLASS(m_dwdyntax, rt::Menu)

public:
    // The top-level items in their fixed order; the window addresses 9 to 13 by position.
    rt::Ref<rt::Menu> m_f;
    rt::Ref<rt::MenuCascade> m_file1;
    rt::Ref<rt::MenuCascade> m_record;
    rt::Ref<rt::MenuCascade> m_pop_edit;
    rt::Ref<rt::MenuCascade> m_new1;
    rt::Ref<rt::MenuCascade> m_forecolor;
    rt::Ref<rt::MenuCascade> m_backgroundcolor;
    rt::Ref<rt::MenuCascade> m_allinline;
    rt::Ref<::m_border> m_border;
    rt::Ref<::m_alignment> m_alignment;
    rt::Ref<::m_style> m_style;
    rt::Ref<::m_font> m_font;
    rt::Ref<::m_fontsize> m_fontsize;
    rt::Ref<rt::Menu> m_return;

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
