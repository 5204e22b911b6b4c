/*
 * Holds the colour lists behind one shared object, built by the first getInstance() call. The
 * public getters differ just in the list they pass to entry(), which does the range check.
 */
#include "widgets/nvstyle.h"

NvStyle* NvStyle::m_instance = nullptr;

NvStyle* NvStyle::getInstance()
{
    if (!m_instance)
        m_instance = new NvStyle;
    return m_instance;
}

NvStyle::NvStyle()
{
    auto fill = [](QList<QColor>& list, std::initializer_list<const char*> names) {
        for (const char* name : names)
            list.append(QColor(QLatin1String(name)));
    };
    // The position in a list is the index callers use, so reordering or inserting entries
    // recolours the controls. NvSlider and NvSwitch, for example, take mainColor(5), #4b93e8, as
    // their accent and mainColor(3), #505050, when disabled.
    fill(m_main, {"#262626", "#373737", "#3e3e3e", "#505050", "#d2d2d2", "#4b93e8", "#497f4d", "#8e2128", "#d08119"});
    fill(m_aux, {"#90ee90", "#497f4d", "#fff28f", "#d0b800", "#f9c79c", "#d08119", "#d7535c", "#8e2128", "#ceabe8",
                 "#78449e", "#87d5f6", "#1a82af", "#c8c8c8"});
    fill(m_gray, {"#262626", "#373737", "#3e3e3e", "#505050", "#c8c8c8"});
    fill(m_primary, {"#4b93e8", "#497f4d", "#d92a36", "#d08119"});
    fill(m_dark, {"#617f49", "#d0b800", "#d08119", "#9f2a63", "#6c449e", "#1eb6b6"});
    fill(m_light, {"#b9ee90", "#fff28f", "#f9c79c", "#df8ab3", "#c6abe8", "#98eded"});
}

QColor NvStyle::entry(const QList<QColor>& list, int index)
{
    // Checked here because QList::at() asserts on a bad index in debug builds.
    return index >= 0 && index < list.size() ? list.at(index) : QColor();
}

QColor NvStyle::mainColor(int index) const { return entry(m_main, index); }
QColor NvStyle::auxColor(int index) const { return entry(m_aux, index); }
QColor NvStyle::grayColor(int index) const { return entry(m_gray, index); }
QColor NvStyle::primaryColor(int index) const { return entry(m_primary, index); }
QColor NvStyle::darkColor(int index) const { return entry(m_dark, index); }
QColor NvStyle::lightColor(int index) const { return entry(m_light, index); }
