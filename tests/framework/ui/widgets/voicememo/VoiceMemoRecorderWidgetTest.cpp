/*
 * Drives a real recorder widget through its buttons, signals and labels, and judges it by the
 * files it saves. Tests that need sound run against a PulseAudio server named by PULSE_SERVER and
 * are skipped without it. Qt keeps its one connection to that server, so tests that unplug devices
 * or stop a server run themselves again in a second process: the first process checks that run's
 * result and returns, and the second does the work. Waiting is done by polling what the widget
 * shows, since takes, previews and device changes arrive through the event loop.
 */
#include "framework/ui/widgets/voicememo/VoiceMemoRecorderWidget.h"

#include "framework/media/Audio.h"
#include "framework/platform/Platform.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"
#include "framework/ui/widgets/voicememo/Pcm.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/SourceTexts.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

using namespace hx::ui::widgets;

// The widget pointers are looked up in `recorder` as the fixture is built, so `recorder` has to
// stay declared before them.
class VoiceMemoRecorderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The recorder is a member of the fixture. Tests close it, and deletion on close would
        // destroy it a second time.
        recorder.setAttribute(Qt::WA_DeleteOnClose, false);
        recorder.SetSaveDirectory(test::ScratchPath("memos"));
        recorder.show();
    }

    // Returns the success flag of the first audioLoaded signal. The spy is set up before the call
    // because the signal can come before LoadExistingAudio returns. If none comes in time, the
    // wait fails the test and the result is false.
    bool Load(const QString& path)
    {
        QSignalSpy loaded(&recorder, &VoiceMemoRecorderWidget::audioLoaded);
        recorder.LoadExistingAudio(path);
        EXPECT_TRUE(test::WaitUntil([&] { return !loaded.isEmpty(); }));
        return loaded.value(0).value(0).toBool();
    }

    /// The saved file; empty when nothing was saved.
    QString Save()
    {
        // The result is read straight after the click, so saving has to finish, and emit its
        // signal, within the click.
        QSignalSpy saved(&recorder, &VoiceMemoRecorderWidget::saved);
        Click("Save");
        return saved.value(0).value(0).toString();
    }
    // Finds buttons by their visible text, so it works only while the texts are untranslated. A
    // text that matches no button clicks nothing and reports nothing.
    void Click(const QString& text)
    {
        for (QPushButton* button : recorder.findChildren<QPushButton*>()) {
            if (button->text() == text)
                button->click();
        }
    }

    static double Seconds(const QString& path)
    {
        return test::Probe(path).value("format")["duration"].toString().toDouble();
    }
    // The highest positive sample, not the largest magnitude. It skips the 44-byte header that the
    // recorder's WAV files begin with, and needs at least one sample after it, since
    // std::ranges::max has no result for an empty range.
    static int Peak(const QString& path)
    {
        const QByteArray samples = test::ReadFile(path).mid(44);
        return std::ranges::max(hx::ui::pcm::Samples(samples));
    }
    // The text is zero-padded, as in "00:03.00", so comparing two of them as strings orders them
    // by time. Tests rely on this when they wait for Duration() >= "00:00.50".
    QString Duration() { return recorder.findChild<QLabel*>({}, Qt::FindDirectChildrenOnly)->text(); }

    VoiceMemoRecorderWidget recorder;
    QAbstractButton* record = test::ByToolTip(recorder, "Record / stop");
    QAbstractButton* play = test::ByToolTip(recorder, "Play / stop preview");
    VideoTrimTimeline* timeline = recorder.findChild<VideoTrimTimeline*>();
};

TEST_F(VoiceMemoRecorderTest, SavesTheTrimmedAndAmplifiedMemoOverTheLoadedFile)
{
    const QString path = test::MakeAudio("tone.wav", 3);
    ASSERT_TRUE(Load(path));
    // The first save leaves the trim range and the volume as they were on loading, which gives the
    // peak to compare with.
    const int peak = Peak(Save());

    // The middle third of 3 seconds is 1 second. A value of 450 has to come out three times as
    // loud as the value the box starts with, measured from the sound in memory and not from the
    // file just written.
    timeline->SetTrimRange(1.0 / 3, 2.0 / 3);
    recorder.findChild<QSpinBox*>()->setValue(450);
    EXPECT_EQ(Save(), path);
    EXPECT_NEAR(Seconds(path), 1, 0.001);
    EXPECT_EQ(Peak(path), 3 * peak);
    // Trimming affects only what is written: the recorder still holds all 3 seconds.
    EXPECT_EQ(Duration(), "00:03.00");

    QSignalSpy canceled(&recorder, &VoiceMemoRecorderWidget::canceled);
    // Closing after a save is not a cancellation.
    recorder.close();
    EXPECT_TRUE(canceled.isEmpty());
}

TEST_F(VoiceMemoRecorderTest, DecodesAnMp3AndFallsBackToASafeNameInTheSaveDirectory)
{
    ASSERT_TRUE(Load(test::MakeAudio("tone.mp3", 2)));
    // The folder of this target does not exist, so the save has to go to the save directory
    // instead.
    recorder.SetSaveTargetPath(test::ScratchPath("missing") + "/memo.wav");
    // The spaces around the name are trimmed, and the slash, colon and dot each become "_", so the
    // name can neither lead into another folder nor pass for an extension.
    test::ByToolTip<QLineEdit>(recorder, "Name for this voice memo")->setText(" a/b:c.d ");
    const QString path = Save();
    EXPECT_EQ(path, test::ScratchPath("memos/a_b_c_d.wav"));
    // The tolerance is wider than for WAV because MP3 encoding pads the sound.
    EXPECT_NEAR(Seconds(path), 2, 0.1);
}

TEST_F(VoiceMemoRecorderTest, NeverSavesOverAFileThatFailedToLoad)
{
    const QString tone = test::MakeAudio("tone.wav");
    // 30 bytes end inside the WAV header, so the file exists but cannot be read.
    const QByteArray truncated = test::ReadFile(tone).left(30);
    const QString damaged = test::WriteFile("damaged.wav", truncated);
    // A good load comes first, so there is sound to save when the later loads fail.
    ASSERT_TRUE(Load(tone));
    EXPECT_FALSE(Load(test::ScratchPath("missing.wav")));
    EXPECT_FALSE(Load(damaged));
    // The damaged file lends its name but not its folder: the memo goes to the save directory, and
    // the damaged file keeps its 30 bytes.
    EXPECT_EQ(Save(), test::ScratchPath("memos/damaged.wav"));
    EXPECT_EQ(test::ReadFile(damaged), truncated);
}

// A file of 1 or 2,000,000,000 samples a second set the rate that takes are resampled to: the second one made each
// block of a take gigabytes large.
TEST_F(VoiceMemoRecorderTest, RefusesAFileOfAnImpossibleSampleRate)
{
    // 2000 bytes are 1000 valid samples, so the rate is the only thing to refuse in these files.
    const QByteArray samples(2000, '\x10');
    for (const unsigned int rate : {1u, 2'000'000'000u}) {
        const QString path = test::ScratchPath(QStringLiteral("rate%1.wav").arg(rate));
        ASSERT_TRUE(hx::ui::pcm::WriteWavFile(path, samples, rate));
        EXPECT_FALSE(Load(path)) << rate;
        EXPECT_EQ(Duration(), "00:00.00") << rate;
    }
    // A refusal must not keep the recorder from loading the next file.
    EXPECT_TRUE(Load(test::MakeAudio("tone.wav")));
}

TEST_F(VoiceMemoRecorderTest, AppendsTakesAndPreviewsThem)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the microphone of scripts/with-audio";
    // The lengths are totals: the second take goes on from the half second of the first.
    for (const char* length : {"00:00.50", "00:01.00"}) {
        record->click();
        ASSERT_TRUE(test::WaitUntil([&] { return Duration() >= length; }));
        record->click();
    }
    timeline->SetTrimRange(0.2, 0.9);
    play->click();
    // A click on the timeline during a preview moves the position and must not stop the playback.
    QTest::mouseClick(timeline, Qt::LeftButton, {}, timeline->rect().center());
    EXPECT_TRUE(play->isChecked());
    EXPECT_FALSE(record->isEnabled());
    test::SaveScreenshot(&recorder, "voice-memo");
    // The timeline draws the playing position, so a changed picture shows that the preview runs on
    // from where the click put it.
    const QImage atSeek = timeline->grab().toImage();
    EXPECT_TRUE(test::WaitUntil([&] { return timeline->grab().toImage() != atSeek; }));
    play->click();

    const QString path = Save();
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("voicememo_"));
    EXPECT_EQ(test::Probe(path).value("streams")[0]["channels"], 1);
    // The trim range of 0.2 to 0.9 keeps 70% of at least 1 second, so at least 0.7 seconds less a
    // small margin for rounding.
    EXPECT_GE(Seconds(path), 0.69);
    EXPECT_GT(Peak(path), 1000);

    QSignalSpy canceled(&recorder, &VoiceMemoRecorderWidget::canceled);
    recorder.Reset();
    // Closing during a take has to end the take and, as nothing was saved since the reset, report
    // one cancellation.
    record->click();
    recorder.close();
    EXPECT_FALSE(record->isChecked());
    EXPECT_EQ(canceled.size(), 1);
}

// After the sound of an 8 kHz file was deleted, a new take was kept, and saved, at 8 kHz instead of the rate it came
// in.
TEST_F(VoiceMemoRecorderTest, ANewTakeAfterDeletingKeepsTheMicrophonesRate)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the microphone of scripts/with-audio";
    // Bytes 24 to 27 of a WAV header hold the sample rate, lowest byte first.
    const auto rateOf = [](const QString& path) {
        return qFromLittleEndian<quint32>(test::ReadFile(path).mid(24, 4).constData());
    };
    const QString phone =
        test::MakeWithFfmpeg("phone.wav", {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000", "-t", "1"});
    ASSERT_EQ(rateOf(phone), 8000u);
    ASSERT_TRUE(Load(phone));
    // Loading made the phone file the save target. Without a target the new take goes to a file of
    // its own.
    recorder.SetSaveTargetPath({});
    test::ByToolTip(recorder, "Delete recording")->click();
    ASSERT_EQ(Duration(), "00:00.00");

    record->click();
    ASSERT_TRUE(test::WaitUntil([&] { return Duration() >= "00:00.50"; }));
    record->click();
    const QString saved = Save();
    ASSERT_FALSE(saved.isEmpty());
    // The microphone's rate depends on the system, so the test asks only that it is above that of
    // the deleted file.
    EXPECT_GT(rateOf(saved), 8000u);
}

TEST_F(VoiceMemoRecorderTest, ListensOnlyDuringATakeAndToTheChosenMicrophone)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the microphone of scripts/with-audio";
    const auto pactl = [](const QStringList& arguments) { return test::RunProcess("pactl", arguments); };
    // A second microphone, which hears nothing.
    const test::ProcessResult quiet =
        pactl({"load-module", "module-null-source", "source_name=quiet", "description=Quiet"});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.errors.toStdString();
    // pactl prints the number of the module it loaded, which is what unloading takes. The guard
    // also runs when an assertion leaves the test early, so the quiet microphone does not stay
    // behind for other tests.
    const auto unload = qScopeGuard([&] { pactl({"unload-module", quiet.output.trimmed()}); });
    // The sound server's own count of this process's open capture streams: other tests record beside this one.
    const QByteArray owner =
        "application.process.id = \"" + QByteArray::number(QCoreApplication::applicationPid()) + '"';
    const auto streams = [&] {
        const test::ProcessResult listed = pactl({"list", "source-outputs"});
        // A failed listing gives -1, so that it cannot pass for "no streams".
        if (listed.exitCode != 0)
            return qsizetype(-1);
        const QList<QByteArray> lines = listed.output.split('\n');
        return qsizetype(std::ranges::count_if(lines, [&](const QByteArray& line) { return line.trimmed() == owner; }));
    };

    auto* devices = recorder.findChild<QComboBox*>();
    // The sound server here does not report a new device, so the list is read again as the host does before each use.
    ASSERT_TRUE(test::WaitUntil([&] {
        recorder.Reset();
        return devices->count() == 2;
    }));
    // Starts a take and leaves it running, so that each caller can end it in its own way: by the
    // record button, by Cancel or by closing. The assertion inside returns from this lambda only,
    // and the test goes on.
    const auto take = [&](const char* device, const char* length) {
        devices->setCurrentIndex(devices->findText(device, Qt::MatchContains));
        record->click();
        ASSERT_TRUE(test::WaitUntil([&] { return Duration() >= length; }));
        EXPECT_EQ(streams(), 1);
    };
    // Gives -1 when nothing was saved, which keeps that apart from a saved but silent memo, whose
    // peak is 0.
    const auto peakOfSaved = [&] {
        const QString path = Save();
        return path.isEmpty() ? -1 : Peak(path);
    };

    take("Quiet", "00:00.50");
    record->click();
    EXPECT_TRUE(test::WaitUntil([&] { return streams() == 0; }));
    // Silence proves that the chosen microphone was heard and not the one with the tone.
    EXPECT_EQ(peakOfSaved(), 0);

    // The half second from the quiet microphone is still in the recorder, so 1 second in total
    // means about half a second of tone.
    take("Sine", "00:01.00");
    // Cancel ends the take but keeps its sound, which can still be saved.
    Click("Cancel");
    EXPECT_FALSE(record->isChecked());
    EXPECT_TRUE(test::WaitUntil([&] { return streams() == 0; }));
    EXPECT_GT(peakOfSaved(), 1000);

    recorder.Reset();
    take("Sine", "00:00.30");
    recorder.close();
    EXPECT_TRUE(test::WaitUntil([&] { return streams() == 0; }));
}

TEST(VoiceMemoRecorder, SaysSoWhenThereIsNoMicrophone)
{
    // Points at a socket that nobody listens on. It has to be set before the first question about
    // devices, and so before the recorder is built, which is why the test builds its own instead
    // of using the fixture.
    qputenv("PULSE_SERVER", "unix:" + test::ScratchPath("no-server").toUtf8());
    if (!hx::media::MediaDevices::audioInputs().isEmpty())
        GTEST_SKIP() << "this system has a microphone";
    VoiceMemoRecorderWidget recorder;
    QAbstractButton* record = test::ByToolTip(recorder, "Record / stop");
    record->click();
    EXPECT_EQ(recorder.findChild<QComboBox*>()->currentText(), "No input device");
    EXPECT_EQ(record->toolTip(), "No audio input device available");
    // The click must neither start a take nor leave the button pressed.
    EXPECT_FALSE(record->isEnabled() || record->isChecked());
}

TEST_F(VoiceMemoRecorderTest, WithoutTheAudioModuleCannotRecordOrDecodeButStillOpensWavFiles)
{
    // The first process only starts the second, which runs this same test without the modules and
    // goes on below.
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcessWithoutModules());
        return;
    }
    record->click();
    EXPECT_EQ(recorder.findChild<QComboBox*>()->currentText(), "No input device");
    EXPECT_EQ(record->toolTip(), "No audio input device available");
    EXPECT_FALSE(record->isChecked());

    QSignalSpy loaded(&recorder, &VoiceMemoRecorderWidget::audioLoaded);
    recorder.LoadExistingAudio(test::MakeAudio("tone.mp3"));
    // No waiting here: without a decoder the failure is reported before LoadExistingAudio returns,
    // and once.
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0], QVariantList({false, "Could not open the selected audio file."}));

    // WAV files are read without the audio module, so loading and saving them still work although
    // the preview cannot start.
    const QString wav = test::MakeAudio("tone.wav");
    ASSERT_TRUE(Load(wav));
    play->click();
    EXPECT_FALSE(play->isChecked());
    EXPECT_EQ(Save(), wav);
}

/// Runs the current test again beside a sound server of its own, whose only devices it may unplug, after the shell
/// commands `setUp` have run against that server; true in that run.
static bool InASoundServerOfItsOwn(const QString& setUp = "true")
{
    if (test::IsSecondProcess())
        return true;
    EXPECT_TRUE(test::RunSecondProcessThrough(
        {test::SourcePath("scripts/with-audio"), "sh", "-c", setUp + R"( && exec "$0" "$@")"}));
    return false;
}

/// Unloads the module whose arguments contain `argument`, such as "sink_name=speaker".
static void Unplug(const QByteArray& argument)
{
    const QList<QByteArray> modules = test::RunProcess("pactl", {"list", "short", "modules"}).output.split('\n');
    const auto module = std::ranges::find_if(modules, [&](const QByteArray& line) { return line.contains(argument); });
    ASSERT_NE(module, modules.end()) << argument.toStdString();
    ASSERT_EQ(test::RunProcess("pactl", {"unload-module", module->split('\t').value(0)}).exitCode, 0);
}

static void Plug(const QStringList& module)
{
    ASSERT_EQ(test::RunProcess("pactl", QStringList{"load-module"} + module).exitCode, 0);
}

TEST_F(VoiceMemoRecorderTest, AnUnpluggedMicrophoneEndsTheTakeWithWhatItRecorded)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the sound server of scripts/with-audio";
    if (!InASoundServerOfItsOwn())
        return;
    auto* devices = recorder.findChild<QComboBox*>();
    record->click();
    ASSERT_TRUE(test::WaitUntil([&] { return Duration() >= "00:00.30"; }));
    Unplug("source_name=microphone");
    // Nobody clicks: the recorder itself has to notice the loss and end the take.
    ASSERT_TRUE(test::WaitUntil([&] { return !record->isChecked(); }));
    EXPECT_EQ(devices->currentText(), "No input device");
    EXPECT_EQ(record->toolTip(), "No audio input device available");
    EXPECT_FALSE(record->isEnabled());
    // The sound recorded before the loss is kept and can be saved.
    EXPECT_GT(Peak(Save()), 1000);
    // Opening the gone microphone could wait for good: it does not open.
    EXPECT_FALSE(hx::media::AudioSource({"microphone", {}}, hx::ui::pcm::MonoFormat(44100)).start());

    Plug({"module-sine-source", "source_name=microphone", "frequency=440"});
    // Each round resets the recorder to read the devices again, until the current entry carries a
    // device. The reset also empties the recorder, so the length reached below comes from a new
    // take.
    ASSERT_TRUE(test::WaitUntil([&] {
        recorder.Reset();
        return devices->currentData().isValid();
    }));
    record->click();
    EXPECT_TRUE(test::WaitUntil([&] { return Duration() >= "00:00.30"; }));
    record->click();
}

TEST_F(VoiceMemoRecorderTest, AnUnpluggedSpeakerEndsThePreview)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the sound server of scripts/with-audio";
    // Headphones beside the speaker, which takes over their sound when they go: without a device to take it over,
    // the server ends the stream, and Qt 6.4 can then lock up its sound system for good. Qt learns the default output
    // only as it connects, so the headphones are the default before the test begins.
    if (!InASoundServerOfItsOwn("pactl load-module module-null-sink sink_name=headphones norewinds=1 >/dev/null && "
                                "pactl set-default-sink headphones"))
        return;
    ASSERT_EQ(hx::media::MediaDevices::defaultAudioOutput().id, "headphones");
    record->click();
    ASSERT_TRUE(test::WaitUntil([&] { return Duration() >= "00:00.30"; }));
    record->click();
    play->click();
    ASSERT_TRUE(play->isChecked());
    Unplug("sink_name=headphones");
    // The preview has to end by itself when its output goes, even though the speaker could take
    // the sound over, and recording becomes possible again.
    EXPECT_TRUE(test::WaitUntil([&] { return !play->isChecked(); }));
    EXPECT_TRUE(record->isEnabled());

    // The first clicks may come before the new output is usable, and then the button does not stay
    // pressed. The wait stops at the first click that starts a preview, so a running one is not
    // switched off again.
    ASSERT_TRUE(test::WaitUntil([&] {
        play->click();
        return play->isChecked();
    }));
    const QImage started = timeline->grab().toImage();
    EXPECT_TRUE(test::WaitUntil([&] { return timeline->grab().toImage() != started; }));
    play->click();
}

/// A sound server of the test's own, listening in `folder`, with a microphone when asked; it ends with the object.
class OwnSoundServer
{
public:
    OwnSoundServer(const QString& folder, bool withMicrophone)
    {
        // "-n" leaves out the default setup, so the server has just the devices listed here.
        // Staying in the foreground keeps it a child that QProcess can stop, and without the idle
        // limit it does not quit between clients.
        QStringList arguments = {"-n",
                                 "--daemonize=no",
                                 "--exit-idle-time=-1",
                                 "--use-pid-file=no",
                                 "--disable-shm=yes",
                                 "-L",
                                 "module-native-protocol-unix auth-anonymous=1 socket=" + folder + "/socket",
                                 "-L",
                                 "module-null-sink sink_name=speaker"};
        if (withMicrophone)
            arguments << "-L"
                      << "module-sine-source source_name=microphone";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Settings and runtime files go into the test's folder, apart from those of the user's own
        // server.
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(variable, folder);
        m_server.setProcessEnvironment(environment);
        m_server.start("pulseaudio", arguments);
        // A started process may not be listening yet, so pactl asks until it gets an answer.
        m_answers = m_server.waitForStarted() &&
                    test::WaitUntil([] { return test::RunProcess("pactl", {"info"}).exitCode == 0; });
    }
    ~OwnSoundServer()
    {
        // Waits for the end as well, so that the next server can take over the same socket path.
        m_server.terminate();
        m_server.waitForFinished();
    }

    bool Answers() const { return m_answers; }

private:
    QProcess m_server;
    bool m_answers = false;
};

TEST(VoiceMemoRecorder, AMicrophoneThatARestartedSoundServerLacksIsNotListed)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the sound server of scripts/with-audio";
    // Qt connects to the server once, on first use: a process of its own connects to the test's server.
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcess());
        return;
    }
    const QTemporaryDir folder(QDir::tempPath() + "/sound-XXXXXX");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(folder.path()) + "/socket");
    const auto listed = [] {
        return std::ranges::any_of(hx::media::MediaDevices::audioInputs(),
                                   [](const auto& device) { return device.id == "microphone"; });
    };
    {
        const OwnSoundServer server(folder.path(), true);
        ASSERT_TRUE(server.Answers());
        // This listing also makes Qt connect to the first server, so the second one is a restart
        // from Qt's point of view.
        ASSERT_TRUE(listed());
    }
    // Listens on the same socket as the first server, which ended with the block above.
    const OwnSoundServer server(folder.path(), false);
    ASSERT_TRUE(server.Answers());
    EXPECT_FALSE(listed()) << "already at the first listing after the restart";
}

// The box named the settings of macOS and offered to open them, which did nothing elsewhere.
TEST(VoiceMemoRecorder, AMicrophoneThatCannotOpenIsExplainedInThisSystemsTerms)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the sound server of scripts/with-audio";
    if (hx::platform::kIsMacOS)
        GTEST_SKIP() << "macOS has a page of settings for the microphone";
    // Qt connects to the server once, on first use: a process of its own connects to a server that the test stops.
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcess());
        return;
    }
    const QTemporaryDir folder(QDir::tempPath() + "/sound-XXXXXX");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(folder.path()) + "/socket");
    // Held by pointer so that the test can stop the server while the recorder lives on.
    auto server = std::make_unique<OwnSoundServer>(folder.path(), true);
    ASSERT_TRUE(server->Answers());
    VoiceMemoRecorderWidget recorder;
    QAbstractButton* record = test::ByToolTip(recorder, "Record / stop");
    ASSERT_TRUE(record->isEnabled());

    // Qt goes on listing the microphone of a server that no longer answers, and opening it fails.
    server.reset();
    // Has to be in place before the click, which brings up the message box.
    test::ScriptedMessageBoxes boxes;
    record->click();
    ASSERT_EQ(boxes.Titles(), QStringList{"Microphone could not be opened"});
    EXPECT_FALSE(boxes.Last().text.contains("System Settings")) << boxes.Last().text.toStdString();
    EXPECT_FALSE(boxes.Last().buttons.contains("Open Settings"));
    EXPECT_FALSE(record->isChecked());
}

// Its texts were set once, and stayed in the language of the moment the recorder opened.
TEST_F(VoiceMemoRecorderTest, TextsFollowALanguageChange)
{
    // Some texts have to be unmarked at first, or finding none below would prove nothing.
    ASSERT_FALSE(test::UnmarkedTexts(recorder).isEmpty());
    {
        const test::MarkingTranslator translator(test::ExtractedSourceTexts());
        // The widgets learn of the language change through events, which have to be handled before
        // their texts are read.
        test::FlushEvents();
        EXPECT_EQ(test::UnmarkedTexts(recorder), QStringList());
    }
    test::FlushEvents();
    // With the translator gone, the tooltip has to be back in its source wording.
    EXPECT_TRUE(test::ByToolTip(recorder, "Delete recording"));
}
