/*
 * Builds sync tasks in memory and checks what ALSSyncTaskWriter makes of them: a whole aeneas job
 * file in XML from getConfigXml, and a one-line string of key=value pairs for a single task from
 * getTaskConfigString. The job file tests create a writer over a list of tasks, while the tests of
 * the task string, the number formats and the head seconds call static functions. Helpers supply
 * ready tasks, and the tests then change the fields they are about. The two outputs treat
 * unwelcome characters differently: the job file escapes markup, while the task string is refused
 * with an error.
 */
#include "builder/sync/ALSSyncTaskWriter.h"

#include "support/XmlLint.h"

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The text with every line feed written as CR LF, as the XML writers end lines.
std::string crlf(std::string_view text) {
    std::string converted;
    for (const char c : text) {
        // The input must hold plain line feeds: "a\nb" becomes "a\r\nb", but a text that already
        // had CR LF would come out with CR CR LF.
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

// The zeros in the names are fixed text, so only chapters 1 to 9 give three-digit names: 2 gives
// JHN_002, but 10 would give JHN_0010. One path uses backslashes and the other slashes, so that a
// job file must cut both kinds of folder to reach "assets/JHN_001.txt" and
// "assets/B04___01_John.mp3".
ALSSyncTask chapterTask(int chapter) {
    ALSSyncTask task;
    task.setLangCode("en");
    task.setBookId("JHN");
    task.setChapterNumber(chapter);
    // This text must not turn up in the job file, where the description is the task's running id,
    // such as task001.
    task.setTaskDescription("ignored description");
    task.setPhrasesFilename("C:\\work\\phrases\\JHN_00" + std::to_string(chapter) + ".txt");
    task.setAudioFilename("/home/me/audio/B04___0" + std::to_string(chapter) + "_John.mp3");
    task.setOutputFilename("JHN_00" + std::to_string(chapter) + "_timing.txt");
    return task;
}

// What the builder gives a new task: head detected between 6 and 12
// seconds, no tail detection, boundaries in the middle of the gap.
ALSSyncTask taskWithNewRecordDefaults() {
    ALSSyncTask task;
    task.setLangCode("en");
    // The arguments after the mode are the least and greatest head length and the fixed length.
    // With AUTO_DETECT the strings expected below carry only the first two, 6.00 and 12.00.
    task.getDetectHead() = ALSSyncTaskDetect(ALSSyncTaskDetectMode::AUTO_DETECT, 6, 12, 6);
    task.setAdjustBoundaryAlgorithm(ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT_50);
    task.setAdjustBoundaryValue(50);
    return task;
}

// Compares the complete document, so the order of the elements, the indentation and the empty
// lines between blocks are all part of the contract. The first task has a detected head and a
// percentage boundary, the second a fixed head and tail and a rate boundary.
TEST(ALSSyncTaskWriter, aJobOfTwoChaptersIsWrittenLineByLineAndIsWellFormed) {
    std::vector<ALSSyncTask> tasks{chapterTask(1), chapterTask(2)};
    tasks[0].getDetectHead() = ALSSyncTaskDetect(ALSSyncTaskDetectMode::AUTO_DETECT, 6, 12, 6);
    tasks[0].setAdjustBoundaryAlgorithm(ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT_50);
    tasks[0].setAdjustBoundaryValue(80); // not used: the middle is always 50
    // Fixed lengths lead to the head_length and tail_length elements, and there is no hidden head
    // and tail format line as there is for the detected head of the first task.
    tasks[1].getDetectHead() = ALSSyncTaskDetect(ALSSyncTaskDetectMode::FIXED_LENGTH, 0, 0, 3);
    tasks[1].getDetectTail() = ALSSyncTaskDetect(ALSSyncTaskDetectMode::FIXED_LENGTH, 0, 0, 4);
    tasks[1].setAeneasVersion("1.7.3"); // the job file always writes the tail length
    tasks[1].setAdjustBoundaryAlgorithm(ALSSyncTaskAdjustBoundaryAlgorithm::RATE);
    tasks[1].setAdjustBoundaryValue(20);
    ALSSyncTaskWriter writer(tasks);

    // The argument is the name of the job's output archive and comes back in os_job_file_name.
    const std::string xml = writer.getConfigXml("John.zip");

    // The raw string holds bare line feeds, so it goes through crlf before the comparison. A
    // single LF-only line from the writer would make the texts differ.
    EXPECT_EQ(xml, crlf(R"(<?xml version="1.0" encoding="utf-8"?>
<job>
  <job-language>en</job-language>
  <job-description>aeneas text-audio synchronisation tasks</job-description>

  <tasks>
    <task>
      <task_language>en</task_language>
      <task_description>task001</task_description>
      <task_custom_id>task001</task_custom_id>
      <is_text_file>assets/JHN_001.txt</is_text_file>
      <is_text_type>parsed</is_text_type>
      <is_audio_file>assets/B04___01_John.mp3</is_audio_file>
      <os_task_file_head_tail_format>hidden</os_task_file_head_tail_format>
      <is_audio_file_detect_head_min>6.00</is_audio_file_detect_head_min>
      <is_audio_file_detect_head_max>12.00</is_audio_file_detect_head_max>
      <task_adjust_boundary_algorithm>percent</task_adjust_boundary_algorithm>
      <task_adjust_boundary_percent_value>50</task_adjust_boundary_percent_value>
      <os_task_file_name>JHN_001_timing.txt</os_task_file_name>
      <os_task_file_format>tsv</os_task_file_format>
    </task>

    <task>
      <task_language>en</task_language>
      <task_description>task002</task_description>
      <task_custom_id>task002</task_custom_id>
      <is_text_file>assets/JHN_002.txt</is_text_file>
      <is_text_type>parsed</is_text_type>
      <is_audio_file>assets/B04___02_John.mp3</is_audio_file>
      <is_audio_file_head_length>3.00</is_audio_file_head_length>
      <is_audio_file_tail_length>4.00</is_audio_file_tail_length>
      <task_adjust_boundary_algorithm>rate</task_adjust_boundary_algorithm>
      <task_adjust_boundary_rate_value>20.00</task_adjust_boundary_rate_value>
      <os_task_file_name>JHN_002_timing.txt</os_task_file_name>
      <os_task_file_format>tsv</os_task_file_format>
    </task>
  </tasks>

  <os_job_file_name>John.zip</os_job_file_name>
  <os_job_file_container>zip</os_job_file_container>
  <os_job_file_hierarchy_type>flat</os_job_file_hierarchy_type>
  <os_job_file_hierarchy_prefix>.</os_job_file_hierarchy_prefix>
</job>
)"));
    EXPECT_TRUE(vellumry::test::xmllintAccepts(xml));
    // The document starts afresh on every call.
    EXPECT_EQ(writer.getConfigXml("John.zip"), xml);
}

// The job language is that of the first task in the list, even when that task is itself left out
// for want of audio, and it is "en" when the list is empty. Ids count the tasks written and not
// their places in the list: chapters 1 and 3 of withGap become task001 and task002.
TEST(ALSSyncTaskWriter, tasksWithoutAudioAreLeftOutAndTheRestAreNumberedInOrder) {
    struct Case {
        const char* name;
        std::vector<ALSSyncTask> tasks;
        const char* language;
        std::vector<std::string> ids;
    };
    std::vector<ALSSyncTask> withGap{chapterTask(1), chapterTask(2), chapterTask(3)};
    withGap[0].setLangCode("fr");
    // A blank name counts as no audio, just like the empty one in the next list.
    withGap[1].setAudioFilename(" ");
    std::vector<ALSSyncTask> firstWithoutAudio{chapterTask(1), chapterTask(2)};
    firstWithoutAudio[0].setLangCode("de");
    firstWithoutAudio[0].setAudioFilename("");
    std::vector<Case> cases;
    cases.push_back({"empty list", {}, "en", {}});
    cases.push_back({"second without audio", withGap, "fr", {"task001", "task002"}});
    cases.push_back({"first without audio", firstWithoutAudio, "de", {"task001"}});
    for (const Case& c : cases) {
        ALSSyncTaskWriter writer(c.tasks);
        const std::string xml = writer.getConfigXml("job.zip");
        EXPECT_NE(xml.find("  <job-language>" + std::string(c.language) + "</job-language>\r\n"), std::string::npos)
            << c.name;
        std::vector<std::string> ids;
        // Collects the ids in document order. The opening tag is 16 characters long and an id such
        // as task001 is 7, which gives the two numbers in substr.
        for (std::size_t at = xml.find("<task_custom_id>"); at != std::string::npos;
             at = xml.find("<task_custom_id>", at + 1)) {
            ids.push_back(xml.substr(at + 16, 7));
        }
        EXPECT_EQ(ids, c.ids) << c.name;
        // With no task to write, the tasks element is still there, with nothing between its
        // opening and closing lines.
        if (c.ids.empty()) {
            EXPECT_NE(xml.find("  <tasks>\r\n  </tasks>\r\n"), std::string::npos) << c.name;
        }
        // Two tasks are separated by exactly one empty line.
        EXPECT_EQ(xml.find("</task>\r\n\r\n\r\n"), std::string::npos) << c.name;
        // Both sides are truth values, so this checks two things: two written tasks have the
        // separator between them, and a list with one or none has no such separator.
        EXPECT_EQ(c.ids.size() == 2, xml.find("</task>\r\n\r\n    <task>") != std::string::npos) << c.name;
    }
}

// Each value tries to close its element or open another. The escaped text must appear in place,
// and the whole must still parse as XML.
TEST(ALSSyncTaskWriter, valuesAreEscapedSoTheyCannotChangeTheDocument) {
    ALSSyncTask task = chapterTask(1);
    task.setLangCode("en</task_language><evil>");
    task.setOutputFilename("a & b <c>.txt");
    // The folder is cut off first, then the ampersand and the quotes are escaped, although quotes
    // would be legal in element text.
    task.setAudioFilename("dir/R&B \"live\".mp3");
    ALSSyncTaskWriter writer({task});

    const std::string xml = writer.getConfigXml("job <1>.zip");

    EXPECT_NE(xml.find("<task_language>en&lt;/task_language&gt;&lt;evil&gt;</task_language>"), std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<os_task_file_name>a &amp; b &lt;c&gt;.txt</os_task_file_name>"), std::string::npos);
    EXPECT_NE(xml.find("<is_audio_file>assets/R&amp;B &quot;live&quot;.mp3</is_audio_file>"), std::string::npos);
    EXPECT_NE(xml.find("<os_job_file_name>job &lt;1&gt;.zip</os_job_file_name>"), std::string::npos);
    EXPECT_TRUE(vellumry::test::xmllintAccepts(xml));
}

// The string is a list of pairs joined by "|" in a fixed order: language, text type, output
// format, head and tail, boundary. Each case compares the whole string, so an extra or a misplaced
// key fails.
TEST(ALSSyncTaskWriter, taskStringsFollowTheDetectionAndBoundarySettings) {
    struct Case {
        const char* name;
        ALSSyncTask task;
        // Seconds given as text take the place of the task's own fixed head and are written as
        // they stand: "2.5" stays 2.5 and does not become 2.50. An empty or blank text leaves the
        // choice to the task.
        const char* headSeconds;
        const char* expected;
    };
    ALSSyncTask fixed;
    fixed.setLangCode("en");
    fixed.getDetectHead() = ALSSyncTaskDetect(ALSSyncTaskDetectMode::FIXED_LENGTH, 0, 0, 3);
    fixed.getDetectTail() = ALSSyncTaskDetect(ALSSyncTaskDetectMode::FIXED_LENGTH, 0, 0, 4);
    // Needed for the length to process: 600 seconds less a head of 3 and a tail of 4 leaves 593.
    // The head seconds argument does not enter into this sum, so "2.5" still gives 593.
    fixed.setAudioDuration(600);
    ALSSyncTask fixedNewAligner = fixed;
    fixedNewAligner.setAeneasVersion("1.2.1");
    ALSSyncTask fixedNewerAutoHead = fixedNewAligner;
    // Versions must be compared number by number. As plain text "1.10" would sort before "1.2.1"
    // and the tail length would be written instead. With a detected head its minimum is
    // subtracted: 600 - 5 - 4 = 591.
    fixedNewerAutoHead.setAeneasVersion("1.10");
    fixedNewerAutoHead.getDetectHead() = ALSSyncTaskDetect(ALSSyncTaskDetectMode::AUTO_DETECT, 5, 9, 0);
    ALSSyncTask zeroHead;
    zeroHead.setLangCode("en");
    // A fixed head of zero keeps its key but has no value after the equals sign.
    zeroHead.getDetectHead() = ALSSyncTaskDetect(ALSSyncTaskDetectMode::FIXED_LENGTH, 0, 0, 0);
    zeroHead.setAdjustBoundaryAlgorithm(ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT);
    // PERCENT writes the value it is given, here 75, unlike PERCENT_50, which writes 50 whatever
    // the value.
    zeroHead.setAdjustBoundaryValue(75);
    ALSSyncTask autoTail;
    autoTail.setLangCode("ar");
    autoTail.getDetectTail() = ALSSyncTaskDetect(ALSSyncTaskDetectMode::AUTO_DETECT, 1.5, 2.25, 0);
    autoTail.setAdjustBoundaryAlgorithm(ALSSyncTaskAdjustBoundaryAlgorithm::BEFORE_NEXT);
    autoTail.setAdjustBoundaryValue(0.2);
    // No language is set, and the key is still written with nothing after it.
    ALSSyncTask afterCurrent;
    afterCurrent.setAdjustBoundaryAlgorithm(ALSSyncTaskAdjustBoundaryAlgorithm::AFTER_CURRENT);
    // Exactly halfway between two results at two decimals, and representable without error in
    // binary, so it shows the rounding: the tie goes to the even digit, giving 0.12 and not 0.13.
    afterCurrent.setAdjustBoundaryValue(0.125);

    const std::vector<Case> cases{
        {"new-record defaults", taskWithNewRecordDefaults(), "",
         "task_language=en|is_text_type=parsed|os_task_file_format=tsv|os_task_file_head_tail_format=hidden"
         "|is_audio_file_detect_head_min=6.00|is_audio_file_detect_head_max=12.00"
         "|task_adjust_boundary_algorithm=percent|task_adjust_boundary_percent_value=50"},
        {"old aligner: tail length", fixed, "",
         "task_language=en|is_text_type=parsed|os_task_file_format=tsv"
         "|is_audio_file_head_length=3.00|is_audio_file_tail_length=4.00"},
        {"1.2.1: length to process", fixedNewAligner, "",
         "task_language=en|is_text_type=parsed|os_task_file_format=tsv"
         "|is_audio_file_head_length=3.00|is_audio_file_process_length=593.00"},
        {"head seconds override only the head", fixedNewAligner, "2.5",
         "task_language=en|is_text_type=parsed|os_task_file_format=tsv"
         "|is_audio_file_head_length=2.5|is_audio_file_process_length=593.00"},
        {"auto head counts its minimum", fixedNewerAutoHead, "",
         "task_language=en|is_text_type=parsed|os_task_file_format=tsv|os_task_file_head_tail_format=hidden"
         "|is_audio_file_detect_head_min=5.00|is_audio_file_detect_head_max=9.00"
         "|is_audio_file_process_length=591.00"},
        {"zero fixed head leaves the value empty", zeroHead, " ",
         "task_language=en|is_text_type=parsed|os_task_file_format=tsv|is_audio_file_head_length="
         "|task_adjust_boundary_algorithm=percent|task_adjust_boundary_percent_value=75"},
        {"auto tail", autoTail, "",
         "task_language=ar|is_text_type=parsed|os_task_file_format=tsv|os_task_file_head_tail_format=hidden"
         "|is_audio_file_detect_tail_min=1.50|is_audio_file_detect_tail_max=2.25"
         "|task_adjust_boundary_algorithm=beforenext|task_adjust_boundary_beforenext_value=0.20"},
        {"no language", afterCurrent, "",
         "task_language=|is_text_type=parsed|os_task_file_format=tsv"
         "|task_adjust_boundary_algorithm=aftercurrent|task_adjust_boundary_aftercurrent_value=0.12"},
    };
    for (const Case& c : cases) {
        const ALSSyncTaskWriter::TaskConfigString config =
            ALSSyncTaskWriter::getTaskConfigString(c.task, c.headSeconds);
        // Stops the test on a refusal, since there is then no value worth comparing.
        ASSERT_TRUE(config) << c.name << ": " << config.error;
        EXPECT_EQ(config.value, c.expected) << c.name;
    }
}

// The task string has no escaping, so a value holding "|", "=" or a line break could pass for
// further keys. Language and head seconds are both tried, and the error must name the character at
// issue.
TEST(ALSSyncTaskWriter, aValueThatWouldAddKeysToTheTaskStringIsRefused) {
    struct Case {
        const char* language;
        const char* headSeconds;
        const char* named;
    };
    for (const Case& c :
         {Case{"en|os_task_file_name=x", "", "\"|\""}, Case{"en", "3|is_text_type=plain", "\"|\""},
          Case{"en=x", "", "\"=\""}, Case{"en\nx", "", "a line break"}, Case{"en", "3\r", "a line break"}}) {
        ALSSyncTask task = taskWithNewRecordDefaults();
        // The default head is detected, and such a string has no key for the head seconds. A fixed
        // head brings the second argument into play.
        task.getDetectHead().setDetectMode(ALSSyncTaskDetectMode::FIXED_LENGTH);
        task.setLangCode(c.language);
        const ALSSyncTaskWriter::TaskConfigString config = ALSSyncTaskWriter::getTaskConfigString(task, c.headSeconds);
        EXPECT_FALSE(config) << c.language << c.headSeconds;
        // A refusal leaves no partly built string behind.
        EXPECT_TRUE(config.value.empty());
        EXPECT_NE(config.error.find(c.named), std::string::npos) << config.error;
    }
}

TEST(ALSSyncTaskWriter, numbersUseAFullStopWhateverTheLocale) {
    // A locale with a decimal comma, when the machine has one.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The name of the old locale was copied into a string because a later setlocale call may
    // overwrite the text its pointer refers to. If the new locale is not installed, the call
    // returns null and changes nothing, so the loop still runs.
    const bool commaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    struct Case {
        double value;
        const char* twoDecimals;
        const char* noDecimals;
    };
    // The values cover padding (6 becomes 6.00), no grouping of thousands in 1234567.89, and
    // rounding rather than cutting: 1234567.891 gives 1234568 and -3.5 gives -4.
    for (const Case& c : {Case{6, "6.00", "6"}, Case{0.2, "0.20", "0"}, Case{50, "50.00", "50"},
                          Case{1234567.891, "1234567.89", "1234568"}, Case{-3.5, "-3.50", "-4"}}) {
        EXPECT_EQ(ALSSyncTaskWriter::formatDouble(c.value), c.twoDecimals) << c.value;
        EXPECT_EQ(ALSSyncTaskWriter::formatInt(c.value), c.noDecimals) << c.value;
    }
    // The locale belongs to the whole process, so it must be put back for the tests that follow.
    // The checks above are EXPECT and not ASSERT, so a failure does not skip this line.
    std::setlocale(LC_ALL, previous.c_str());
    if (!commaLocale) {
        std::cout << "[ NOTE     ] no de_DE locale; checked in the default locale only\n";
    }
}

// Zero seconds and a detected head both give an empty text. The mode NONE with a length of 2 still
// gives 2.00, so it is AUTO_DETECT that suppresses the value.
TEST(ALSSyncTaskWriter, headSecondsAreGivenOnlyForAFixedHeadLongerThanZero) {
    struct Case {
        ALSSyncTaskDetectMode mode;
        double fixed;
        const char* expected;
    };
    for (const Case& c :
         {Case{ALSSyncTaskDetectMode::FIXED_LENGTH, 3, "3.00"}, Case{ALSSyncTaskDetectMode::FIXED_LENGTH, 0, ""},
          Case{ALSSyncTaskDetectMode::AUTO_DETECT, 3, ""}, Case{ALSSyncTaskDetectMode::NONE, 2, "2.00"}}) {
        ALSSyncTask task;
        // The detection range of 1 to 2 is set in every case but must have no effect: a fixed
        // length of 3 gives 3.00.
        task.getDetectHead() = ALSSyncTaskDetect(c.mode, 1, 2, c.fixed);
        EXPECT_EQ(ALSSyncTaskWriter::getHeadSecondsString(task), c.expected) << c.mode.getText();
    }
}

} // namespace
