// Renders the program editors as the skin shows them, into PNGs in the working folder, for
// a person to look at: the step table, the timeline with its overview, the parameters
// panel and the program list, the sequence editor, the sequence and delay panels and lists.

#include "configuration/programs/programtesthelpers.h"
#include "configuration/programs/programtimeline.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/programs/projectprogramparamswidget.h"
#include "configuration/programs/projectprogramswidget.h"
#include "configuration/programs/projectprogramtable.h"
#include "configuration/programs/projectprogramtableview.h"
#include "configuration/programs/projectdelayparamswidget.h"
#include "configuration/programs/projectdelayswidget.h"
#include "configuration/programs/projectsequenceparamswidget.h"
#include "configuration/programs/projectsequenceswidget.h"
#include "configuration/programs/projectsequencewidget.h"
#include "configuration/programs/sequencetesthelpers.h"
#include "configuration/programs/waveformtimeline.h"
#include "model/hardware/projectzone.h"
#include "model/projectevent.h"
#include "support/testenv.h"
#include "support/widgets/gallery.h"
#include "support/widgets/galleryskin.h"
#include "support/testregistry.h"

#include <QDataStream>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cmath>

using programtest::ms;

namespace {

// A mono 16-bit tone whose loudness swells and fades, so the waveform has a shape.
bool writeTone(const QString& path, int rate, int seconds)
{
    // The samples are gathered in memory first, because the header written ahead of them needs
    // their byte count.
    QByteArray samples;
    QDataStream data(&samples, QIODevice::WriteOnly);
    data.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < rate * seconds; ++i) {
        const double t = double(i) / rate;
        // abs(sin) repeats every 6 s, so the loudness factor climbs from 0.15 to 0.95 and falls
        // back, four times in 24 s. The peak is 30000 * 0.95 = 28500, inside qint16's 32767, so
        // the cast below cannot overflow.
        const double swell = 0.15 + 0.8 * std::abs(std::sin(M_PI * t / 6.0));
        data << qint16(30000 * swell * std::sin(2 * M_PI * 220 * t));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file and counts 4 for "WAVE", 24 for the
    // fmt chunk, 8 for the data chunk's header, then the samples. At 8000 Hz for 24 s that gives
    // 36 + 384000 = 384036.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    // The 16-byte fmt body: PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame, bits per sample. The rate * 2 and the 2 follow from mono 16-bit, so a change of
    // format must alter them together.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), samples.size());
    // QDataStream keeps its first write error, so this one test covers the header and the samples.
    return out.status() == QDataStream::Ok;
}

} // namespace

// The project and the program are built once and shared by the slots, while the widgets and undo
// stacks are local to each slot. A slot passes when its picture could be rendered and saved; the
// look itself is not compared with anything.
class TestProgramsGallery : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    QSharedPointer<ProjectProgram> m_program;

private slots:
    void initTestCase()
    {
        QVERIFY(nvtest::applyGallerySkin());
        m_project = programtest::fixtureProject();
        QVERIFY(m_project);
        // Rise and length in milliseconds: added up, the steps end at 6, 11, 15.5, 17 and 20.5 s.
        // The fourth is infinite, so the table and the timeline have such a step to draw.
        m_program = programtest::timedProgram(
            m_project.get(), {{1000, 5000}, {2000, 3000}, {500, 4000}, {1500, 0, true}, {1000, 2500}},
            QStringLiteral("Evening walk"));
        m_program->setLoopProgram(false);
        m_program->setEndTime(ms(4000));
        m_program->setProjectZone(m_project->getProjectZoneAt(1));
        m_program->getStep(1)->setProjectEvent(m_project->getProjectEventAt(0));
    }

    void cleanupTestCase()
    {
        // Also after a failed setup, which may have left no project.
        if (m_project)
            ProjectFixture::releaseReferences(*m_project);
        // Comes after releaseReferences(), which works on the live project.
        m_project.reset();
    }

    void stepTable()
    {
        // Declared before the table, so it is destroyed after the table that was given its
        // address.
        QUndoStack stack;
        ProjectProgramTable table;
        table.setUndoStack(&stack);
        table.setProject(m_project.get());
        table.setProjectProgram(m_program);
        // Steps count from 0, so the second and third rows are the selected ones.
        table.setSelectedSteps({m_program->getStep(1), m_program->getStep(2)});
        table.resize(1000, 296);
        QVERIFY(nvtest::saveGallery(nvtest::grabWindow(&table), QStringLiteral("programsteptable")));
    }

    void timeline()
    {
        // The dock with a program, the waveform of a generated sound file, markers and the
        // overview.
        QTemporaryDir dir;
        // The folder is declared before the widget, so the sound file is still there for as long
        // as the timeline lives; QTemporaryDir then removes both.
        const QString sound = dir.filePath(QStringLiteral("evening.wav"));
        // 24 s of tone outlasts the program's 20.5 s of rise and step times.
        QVERIFY(writeTone(sound, 8000, 24));
        QUndoStack stack;
        ProgramTimelineWidget timeline;
        timeline.setProject(m_project.get());
        timeline.setUndoStack(&stack);
        timeline.setProjectProgram(m_program);
        timeline.setWAVfile(sound);
        timeline.setSelectedSteps({m_program->getStep(2)});
        timeline.resize(1000, 330);
        timeline.show();
        QVERIFY(QTest::qWaitForWindowExposed(&timeline));
        // By the summed times, 7.5 s lies in the second step (6 to 11 s), and the markers at 3 and
        // 12.5 s lie in the first and third.
        timeline.setSec(7.5f);
        timeline.waveform()->setMarkers({3.0f, 12.5f});
        QVERIFY(nvtest::saveGallery(nvtest::grabWindow(&timeline), QStringLiteral("programtimeline")));
    }

    void parametersAndList()
    {
        ProjectProgramParamsWidget panel;
        panel.setProject(m_project.get());
        panel.setProjectProgram(m_program);
        panel.resize(560, 460);
        ProjectProgramsWidget list;
        list.setProject(m_project.get());
        list.resize(300, 460);
        const QImage sheet = nvtest::sheet({{QStringLiteral("Program parameters"), nvtest::grabWindow(&panel)},
                                            {QStringLiteral("Programs"), nvtest::grabWindow(&list)}},
                                           2);
        QVERIFY(nvtest::saveGallery(sheet, QStringLiteral("programparameters")));
    }

    void sequenceEditor()
    {
        QUndoStack stack;
        // The lengths are 1 min, 2 min, 23 h, 2 h and 1.5 s. Their sum passes 24 hours in the
        // fourth step (23:03 + 2 h), so the picture includes a total of more than a day.
        const QSharedPointer<ProjectSequence> sequence =
            sequencetest::timedSequence(m_project.get(), {60000, 120000, 82800000, 7200000, 1500}, QStringLiteral("Night"));
        // Two actions of different kinds go on the same step, to show how one row presents
        // several.
        sequencetest::addAction(sequence->getSequenceStepAt(1), m_project->getProjectSceneAt(0), EventAction::SCENE_ON);
        sequencetest::addAction(sequence->getSequenceStepAt(1), m_project->getProjectProgramAt(0),
                                EventAction::PROGRAM_ON);
        ProjectSequenceWidget editor;
        editor.setProject(m_project.get());
        editor.setUndoStack(&stack);
        editor.setProjectSequence(sequence);
        editor.resize(1100, 320);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QTableView* table = editor.stepsTable();
        const QPoint cumulative = table->visualRect(table->model()->index(1, 2)).center();
        // Item views take mouse events on their viewport, and visualRect() is in viewport
        // coordinates, so the clicks are sent there. The last release leaves no button held after
        // the double click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cumulative);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cumulative);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, cumulative);
        // Selected after the clicks, which act on row 1, so that the picture ends with the 2 h row
        // selected.
        editor.stepsTable()->selectRow(3);
        QVERIFY(nvtest::saveGallery(nvtest::grabWindow(&editor), QStringLiteral("sequenceeditor")));
    }

    void sequenceAndDelayParameters()
    {
        ProjectSequenceParamsWidget sequencePanel(false);
        sequencePanel.setProject(m_project.get());
        sequencePanel.setProjectSequence(m_project->getProjectSequenceAt(0));
        sequencePanel.resize(300, 237);
        ProjectDelayParamsWidget delayPanel;
        delayPanel.setProjectDelay(m_project->getProjectDelayAt(0));
        delayPanel.resize(300, 237);
        ProjectSequencesWidget sequences;
        sequences.setProject(m_project.get());
        sequences.resize(300, 300);
        ProjectDelaysWidget delays;
        delays.setProject(m_project.get());
        delays.resize(300, 300);
        const QImage sheet = nvtest::sheet({{QStringLiteral("Sequence parameters"), nvtest::grabWindow(&sequencePanel)},
                                            {QStringLiteral("Delay parameters"), nvtest::grabWindow(&delayPanel)},
                                            {QStringLiteral("Sequences"), nvtest::grabWindow(&sequences)},
                                            {QStringLiteral("Delays"), nvtest::grabWindow(&delays)}},
                                           2);
        QVERIFY(nvtest::saveGallery(sheet, QStringLiteral("sequenceparameters")));
    }
};

// The class has Q_OBJECT in a .cpp file, so its generated .moc must be included here, after the
// class.
NV_TEST_MAIN(TestProgramsGallery)
#include "tst_programsgallery.moc"
