/*
 * Keeps one editor page per input of an analog module. m_editors runs parallel to the pages, so an
 * index from the module's signals finds both. Adding and removing only ask the module, whose
 * signals then bring the pages in line, while an address edited in a page goes to the module first
 * and the page takes the answer.
 */
#include "controller/settings/analoginputsconfigwidget.h"

#include "controller/settings/analoginputwidget.h"
#include "model/project.h"
#include "widgets/pagewidget.h"

AnalogInputsConfigWidget::AnalogInputsConfigWidget(bool analog, bool external, QWidget* parent)
    : MultiToolBox(parent)
    , m_analog(analog)
    , m_external(external)
{
}

QString AnalogInputsConfigWidget::labelPattern()
{
    return tr("Input %1");
}

void AnalogInputsConfigWidget::setProject(Project* project)
{
    m_project = project;
    for (AnalogInputWidget* editor : qAsConst(m_editors))
        editor->setProject(project);
}

void AnalogInputsConfigWidget::setAnalogInputs(QSharedPointer<AnalogModule> module)
{
    clear();
    m_editors.clear();
    // The old module may live on through other shared pointers; without this its signals would
    // still change the pages of the new one.
    if (m_module)
        disconnect(m_module.data(), nullptr, this, nullptr);
    m_module = module;
    if (!m_module)
        return;
    for (int i = 0; i < m_module->inputsCount(); ++i)
        appendEditor(i);
    connect(m_module.data(), &AnalogModule::inputInserted, this, &AnalogInputsConfigWidget::externalInputInserted,
            Qt::UniqueConnection);
    connect(m_module.data(), &AnalogModule::inputRemoved, this, &AnalogInputsConfigWidget::externalInputRemoved,
            Qt::UniqueConnection);
}

void AnalogInputsConfigWidget::appendEditor(int index)
{
    auto* editor = new AnalogInputWidget(true, m_external);
    // The project comes first because it sets the range of the address box, which must be in place
    // before the address is shown.
    editor->setProject(m_project);
    const QSharedPointer<AnalogInputConfig> input = m_module->getInputAtIndex(index);
    const int address = m_module->getAddressAtIndex(index);
    editor->setAnalogInput(input, address);
    addItem(editor, labelPattern().arg(address + 1), QIcon());
    m_editors.append(editor);
    connect(editor, &AnalogInputWidget::addressChanged, this, &AnalogInputsConfigWidget::addressChanged,
            Qt::UniqueConnection);
}

void AnalogInputsConfigWidget::addInput()
{
    if (m_module)
        m_module->addInput();
}

void AnalogInputsConfigWidget::removeInput()
{
    if (m_module)
        m_module->removeInput();
}

void AnalogInputsConfigWidget::externalInputInserted(int index)
{
    appendEditor(index);
    update();
}

void AnalogInputsConfigWidget::externalInputRemoved(int index)
{
    if (index < 0 || index >= m_editors.size())
        return;
    removeItem(index);
    m_editors.removeAt(index);
    update();
}

void AnalogInputsConfigWidget::addressChanged(QSharedPointer<AnalogInputConfig> config, int address)
{
    if (!m_module)
        return;
    // The module decides the address and returns the one it gave. If 4 was asked for and 6 comes
    // back, the editor is reloaded to show 7 and the page becomes "Input 7".
    const int given = m_module->setInputAddress(config, address);
    auto* editor = qobject_cast<AnalogInputWidget*>(sender());
    if (given != address && given != -1 && editor)
        editor->setAnalogInput(config, given);
    if (editor) {
        if (PageWidget* page = pageForWidget(editor))
            page->setLabel(labelPattern().arg(given + 1));
    }
}
