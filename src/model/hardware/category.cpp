/*
 * Builds the two pseudo-categories; their flags identify them whatever language the translated
 * name is in.
 */
#include "model/hardware/category.h"

#include <QObject>

Category Category::NoCategory()
{
    Category category;
    category.m_name = QObject::tr("No category");
    category.m_noCategory = true;
    return category;
}

Category Category::AllCategory()
{
    Category category;
    category.m_name = QObject::tr("All");
    category.m_all = true;
    return category;
}
