// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "FormsFixture.h"

#include "storage/IoError.h"
#include "ui/Unit1.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QtTest>

#include <cerrno>
#include <map>

namespace {

// Compares the texts shown to the player with literals written out here: help, about,
// congratulations, colour names and storage errors. Most tests call a text function directly, many
// with data rows, and need no form. Only boxesSetTheTitleFirst creates a game, and as there is no
// init or cleanup it also destroys it itself. Expected texts of several lines are joined by a
// helper with character 13 between the lines, so n lines hold n - 1 separators.
QString Lines(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines)
        list << QString::fromUtf8(line);
    return list.join(QChar(13));
}

// The closing lines of the about text, the same for every title; About picks them by index, so
// their order matters.
const char* const Maker[] = {"Retrouvez d'autres Jeux sur :",
                             "la logithèque de votre distribution Linux",
                             "le gestionnaire de logiciels de votre bureau",
                             "les paquets de jeux de Debian et de ses dérivées",
                             "Sur votre téléphone, suivez les nouveautés de votre distribution :",
                             " sa logithèque mobile "};

// Takes the three pieces cut from the title. An empty piece still takes up its line, so the result
// has thirteen lines for any title.
QString About(const char* a, const char* b, const char* c) {
    return Lines({"VOLTRIX", "", "VER 1.000", a, b, c, "", Maker[0], Maker[1], Maker[2], Maker[3],
                  Maker[4], Maker[5]});
}

} // namespace

class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    // The uneven spacing belongs to the expected text, and the empty string stands for the blank
    // second line.
    void helpText() {
        QCOMPARE(
            HelpText(),
            Lines({"Pour jouer au Voltrix :", "",
                   "cliquez sur une partie du ce cube  et faite la glisser   pour la  tourner . ",
                   "Pour gagner, vous devez rendez chaque face avec une seule couleur ."}));
    }

    void aboutText_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        const char* t90 = "VOLTRIX : le cube qui  flotte sur le bureau - tournez ses tranches, "
                          "unifiez ses faces !   ";
        // Counted from 1, the pieces are characters 1 to 23, 22 to 44 and 44 to 87. They overlap:
        // the two spaces after "qui" end the first piece and begin the second, and the space after
        // "bureau" is in both the second and the third. This title has 90 characters, so its three
        // last spaces are dropped.
        QTest::newRow("the game's title")
            << QString::fromUtf8(t90)
            << About("VOLTRIX : le cube qui  ", "  flotte sur le bureau ",
                     " - tournez ses tranches, unifiez ses faces !");
        // The "b" is character 88, just past the last piece, and must not appear.
        QTest::newRow("87 characters")
            << QString(87, 'a') + QString("b")
            << About("aaaaaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaaaaa",
                     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
        // "v" and "w" are characters 22 and 23, so they show up in both pieces. The title ends
        // before character 44, which leaves the third piece empty.
        QTest::newRow("30 characters") << QString("abcdefghijklmnopqrstuvwxyz0123")
                                       << About("abcdefghijklmnopqrstuvw", "vwxyz0123", "");
        // A title shorter than 22 characters fills only the first piece.
        QTest::newRow("three") << QString("ABC") << About("ABC", "", "");
        QTest::newRow("empty") << QString() << About("", "", "");
    }
    void aboutText() {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(AboutText(title), expected);
        QCOMPARE(expected.count(QChar(13)), 12); // thirteen lines
    }

    // The rows stand on both sides of each step: 10 and 11, 20 and 21, 35 and 36, 50 and 51. 25
    // lies inside a level, and 0 and 255 show that the outer levels have no further limit there.
    void congratulationLevels_data() {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QString>("level");
        QTest::newRow("10") << 10 << " *  Trop  Facile  *";
        QTest::newRow("11") << 11 << " * facile * ";
        QTest::newRow("20") << 20 << " * facile * ";
        QTest::newRow("21") << 21 << QString::fromUtf8(" * intermédiaire  * ");
        QTest::newRow("25") << 25 << QString::fromUtf8(" * intermédiaire  * ");
        QTest::newRow("35") << 35 << QString::fromUtf8(" * intermédiaire  * ");
        QTest::newRow("36") << 36 << " *  difficile * ";
        QTest::newRow("50") << 50 << " *  difficile * ";
        QTest::newRow("51") << 51 << " * Trop difficile * ";
        QTest::newRow("0") << 0 << " *  Trop  Facile  *";
        QTest::newRow("255") << 255 << " * Trop difficile * ";
    }
    void congratulationLevels() {
        QFETCH(int, difficulty);
        QFETCH(QString, level);
        const QChar cr(13);
        // The second argument, here "T", closes the text after two blank lines, which take three
        // separators.
        QCOMPARE(CongratulationText(difficulty, "T"), QString("*   Bravo! vous avez gagnier  *  ") +
                                                          cr + cr + " - niveau :" + level + cr +
                                                          cr + cr + "T");
    }

    // Each box takes the title set just before it as caption.
    void boxesSetTheTitleFirst() {
        CreateGame();
        std::vector<ShownBox> boxes;
        // Must come before the first message, so that both boxes are recorded.
        RecordBoxes(boxes);
        Form1->ShowHelpMessage();
        // Read between the two calls, because the next message replaces the application's title.
        QCOMPARE(Application->Title(), QString("Aide"));
        Form1->ShowAboutMessage();
        QCOMPARE(Application->Title(), QString::fromStdString(GameState.TitleText));
        QCOMPARE(boxes.size(), std::size_t{2});
        QCOMPARE(boxes[0].caption, QString("Aide"));
        // This Lines takes a finished text and is not the list version above: it turns character
        // 13 into the newlines a box holds.
        QCOMPARE(boxes[0].text, Lines(HelpText()));
        QCOMPARE(boxes[0].kind, MessageKind::Message);
        QCOMPARE(boxes[0].text.count('\n'), 3); // four lines
        for (const ShownBox& box : boxes) {
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            QCOMPARE(box.buttons, QStringList{"OK"});
        }
        QCOMPARE(boxes[1].caption, QString::fromStdString(GameState.TitleText));
        QCOMPARE(boxes[1].text, Lines(AboutText(QString::fromStdString(GameState.TitleText))));
        // The application's title was "Aide" for a while, but the window's own title must still be
        // the game's.
        QCOMPARE(Form1->windowTitle(), QString::fromStdString(GameState.TitleText));
        DestroyGame();
    }

    // The game's own colours and the nearest name of colours chosen in the options.
    void colourNames_data() {
        // Red is the lowest byte: 0x00A5FF is red FF, green A5, blue 00, which is orange.
        QTest::addColumn<unsigned>("colour"); // $00BBGGRR
        QTest::addColumn<QString>("name");
        QTest::newRow("the game's red") << 0x0000FFu << "rouge";
        // Not pure white: blue is F0 and green FB, so the nearest name has to be found.
        QTest::newRow("the game's white") << 0xF0FBFFu << "blanc";
        QTest::newRow("the game's cyan") << 0xFFFF00u << "cyan";
        QTest::newRow("the game's yellow") << 0x00FFFFu << "jaune";
        QTest::newRow("orange") << 0x00A5FFu << "orange";
        QTest::newRow("dark green") << 0x008000u << "vert";
        // Only the blue byte is set. Read in the order red, green, blue it would be a dark red.
        QTest::newRow("navy") << 0x800000u << "bleu";
    }
    void colourNames() {
        QFETCH(unsigned, colour);
        QFETCH(QString, name);
        QCOMPARE(ColorName(colour), name);
    }

    // Every text of a file's failure, as the player reads it.
    void storageErrorTexts_data() {
        // What number means depends on the fault: an I/O error number, an errno, a record problem
        // or a picture problem. Both columns are plain integers, and the test casts the fault back
        // to its enum.
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        const int io = int(TStorageFault::Io), record = int(TStorageFault::BadRecord),
                  picture = int(TStorageFault::BadPicture);
        QTest::newRow("file not found") << io << 2 << "Fichier introuvable";
        QTest::newRow("path not found") << io << 3 << "Nom de fichier incorrect";
        QTest::newRow("access denied") << io << 5 << QString::fromUtf8("Accès au fichier refusé");
        QTest::newRow("read beyond end")
            << io << 100 << QString::fromUtf8("Lecture au-delà de la fin de fichier");
        QTest::newRow("disk full") << io << 101 << "Disque plein";
        // 28 has no text of its own as an I/O error number, so the general text with the number is
        // expected.
        QTest::newRow("another") << io << 28 << "Erreur E/S 28";
        // What a load of that file gives, whoever loads it through whichever name.
        QTest::newRow("a failed save not put back")
            << int(TStorageFault::NotRestored) << EIO
            << QString::fromUtf8("L'enregistrement a échoué et l'ancien cube n'a pas pu être "
                                 "remis dans le fichier : ce fichier donnera l'ancien cube, ou le "
                                 "nouveau s'il a pu être écrit en entier.");
        QTest::newRow("a corner")
            << record << RecordProblem::Corner
            << "Ce fichier n'est pas un cube VOLTRIX valide : un coin de cube n'est pas un nombre "
               "utilisable.";
        QTest::newRow("a sticker number")
            << record << RecordProblem::StickerNumber
            << QString::fromUtf8("Ce fichier n'est pas un cube VOLTRIX valide : un numéro de "
                                 "vignette dépasse 54.");
        QTest::newRow("a changed picture")
            << picture << PictureProblem::Checksum
            << QString::fromUtf8("la somme de contrôle de l'image de départ ne correspond pas : "
                                 "l'image ou son titre a été modifié");
        QTest::newRow("an undecodable picture")
            << picture << PictureProblem::Undecodable
            << QString::fromUtf8("l'image de départ ne peut pas être décodée");
    }
    void storageErrorTexts() {
        QFETCH(int, fault);
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(StorageErrorText(TStorageError{TStorageFault(fault), number}), text);
    }

    // Every errno a system call can give: the table's rows for the errors it names, the
    // error's own number for every other, even one that is also a row's number (EIO is 5).
    void everySystemErrorHasItsText() {
        // Keyed by errno, not by the I/O error numbers of the rows above. Several errors share one
        // text, such as the five that mean access was refused.
        const std::map<int, QString> rows = {
            {ENOENT, "Fichier introuvable"},
            {ENOTDIR, "Nom de fichier incorrect"},
            {ENAMETOOLONG, "Nom de fichier incorrect"},
            {ELOOP, "Nom de fichier incorrect"},
            {EACCES, QString::fromUtf8("Accès au fichier refusé")},
            {EPERM, QString::fromUtf8("Accès au fichier refusé")},
            {EROFS, QString::fromUtf8("Accès au fichier refusé")},
            {EISDIR, QString::fromUtf8("Accès au fichier refusé")},
            {ETXTBSY, QString::fromUtf8("Accès au fichier refusé")},
            {ENOSPC, "Disque plein"},
            {EDQUOT, "Disque plein"}};
        // Covers the whole range of Linux error numbers. For example, 5 is EIO and must give
        // "Erreur E/S 5", although I/O error number 5 reads as access refused; the conversion has
        // to keep the two numberings apart.
        for (int error = 1; error <= 4095; ++error) {
            const auto row = rows.find(error);
            const QString expected =
                row != rows.end() ? row->second : QString("Erreur E/S %1").arg(error);
            // The path matters for ENOENT: the folder /tmp exists, so the file itself is what is
            // missing.
            QCOMPARE(StorageErrorText(IoErrorFromErrno(error, "/tmp/x.vx3")), expected);
        }
        // The same errno with a folder that does not exist is reported as a wrong path, not as a
        // missing file.
        QCOMPARE(StorageErrorText(IoErrorFromErrno(ENOENT, "/no/such/folder/x.vx3")),
                 QString("Nom de fichier incorrect"));
    }
};

QTEST_MAIN(MessagesTest)
#include "MessagesTest.moc"
