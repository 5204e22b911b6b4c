/*
 * Builds a project of 30 fixtures, joins a configuration tab and an effects panel to it through
 * one shared undo stack, and shows both widgets. Tests pick an effect by its combo text or row,
 * drive the selection with key presses, then read back channel values from the tab's active scene.
 * Teardown runs the other way: effects stop first, then both widgets let go of the project.
 */
#pragma once

// The effects panel over the fixture project with the configuration tab's plan, shown
// offscreen, as the effect panel tests drive it.

#include "configuration/configtab.h"
#include "effects/abstractdynamiceffect.h"
#include "effectpanels/effectswidget.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "support/projectfixture.h"

#include <QComboBox>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace effecttest {

struct Panel
{
    // Declared first so that it is destroyed last: members go in reverse order, so panel, tab and
    // stack are gone before the project is freed.
    std::unique_ptr<Project> project;
    QUndoStack stack;
    ConfigTab tab;
    EffectsWidget panel;

    Panel()
    {
        ProjectFixture::Options options;
        options.fixtures = 30;
        project = ProjectFixture::build(options);
        project->setProjectRect(QRectF(-1, -1, 52, 3));
        tab.setUndoStack(&stack);
        tab.setProject(project.get());
        tab.attachEffectsPanel(&panel);
        panel.setUndoStack(&stack);
        panel.setProject(project.get());
        tab.resize(1000, 700);
        tab.show();
        panel.resize(420, 900);
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel))
            qWarning("panel not shown");
    }
    ~Panel()
    {
        panel.stopAllEffects();
        panel.setProject(nullptr);
        tab.setProject(nullptr);
    }

    // Gives -1 for an unknown name; effect() then finds no entry and returns null. Combo rows and
    // effects() must share the same order.
    int row(const QString& name) const { return panel.effectsCombo()->findText(name); }
    AbstractDynamicEffect* effect(int row) const
    {
        return qobject_cast<AbstractDynamicEffect*>(panel.effects().value(row).data());
    }
    AbstractDynamicEffect* effect(const QString& name) const { return effect(row(name)); }
    // Chooses a row with the keyboard, as a user would.
    void choose(int row)
    {
        // The row must exist, because the loops end only when the index reaches it. Choosing the
        // current row sends no key and so triggers nothing.
        QComboBox* combo = panel.effectsCombo();
        combo->setFocus();
        while (combo->currentIndex() < row)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > row)
            QTest::keyClick(combo, Qt::Key_Up);
    }
    // What the plan shows now: the channel values of every plan element.
    QList<int> shown() const
    {
        // Values are flattened element by element, then channel by channel, so two results can be
        // compared directly while the fixtures stay the same.
        const QSharedPointer<ProjectScene> scene = tab.getGraphicsScene()->getActiveScene();
        QList<int> result;
        for (int i = 0; i < project->getProjectElementsCount(); ++i) {
            const QSharedPointer<ProjectElement> element = project->getProjectElementAt(i);
            for (int c = 0; c < element->getChannelCount(); ++c)
                result.append(element->getChannelAt(c)->getValue(scene));
        }
        return result;
    }
};

} // namespace effecttest
