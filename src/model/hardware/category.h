#pragma once

#include "model/hardware/description.h"

#include <QString>

// A named group of library fixtures. Fixtures refer to categories by name.
class Category
{
public:
    Category() = default;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    Description getDescription() const { return m_description; }
    void setDescription(const Description& description) { m_description = description; }
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isNoCategory() const { return m_noCategory; }
    bool isAllCategory() const { return m_all; }

    // Same name and same no-category mark.
    bool operator==(const Category& other) const
    {
        return m_name == other.m_name && m_noCategory == other.m_noCategory;
    }
    bool operator!=(const Category& other) const { return !(*this == other); }

    // The pseudo-categories of the library panel; never stored in a library.
    static Category NoCategory();
    static Category AllCategory();

private:
    QString m_name;
    Description m_description;
    bool m_editable = true;
    bool m_noCategory = false;
    bool m_all = false;
};
