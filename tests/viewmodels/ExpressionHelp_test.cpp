// The guide to the expression language says only what the engine does: each example gives the
// result the guide shows (or is refused where it says so), and every operator and function name of
// the language is in it.
#include "ViewModelTestSupport.h"

#include "viewmodels/ExpressionHelp.h"

#include <QRegularExpression>
#include <set>

namespace Tarnix::Testing {
namespace {

using Viewer::ExpressionHelp;
using Viewer::ExpressionViewer;
using Viewer::HelpEntry;
using Viewer::VarViewer;

TEST(ExpressionHelpTest, EveryExampleGivesTheResultShown) {
    ResetToStart();
    // The variable the guide's example uses.
    VarViewer& vars = VarViewer::Instance();
    vars.VarNameChanged(QStringLiteral("step"));
    vars.VarValueChanged(QStringLiteral("16"));
    vars.EditListDate();
    ExpressionViewer& exp = ExpressionViewer::Instance();
    exp.SetSelectIndex(4, QString()); // Int64
    for (const HelpEntry& e : ExpressionHelp::Entries()) {
        SCOPED_TRACE(e.Example);
        exp.ExpressionChanged(QString::fromUtf8(e.Example));
        const QStringList results = Results();
        ASSERT_GE(e.Form, 0);
        ASSERT_LT(e.Form, results.size());
        if (*e.Result == '\0') {
            EXPECT_EQ(results, QStringList(7, QString())) << "the engine refuses it";
        } else {
            EXPECT_EQ(results[e.Form], QString::fromUtf8(e.Result));
        }
    }
}

TEST(ExpressionHelpTest, NamesEveryOperatorAndFunction) {
    // The words of the "written" column ("pow(x," counts as "pow"), and all of the "meaning" column.
    std::set<QString> written;
    QString meanings;
    for (const HelpEntry& e : ExpressionHelp::Entries()) {
        for (const QString& word : QString::fromUtf8(e.Written).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString name = word.section(QLatin1Char('('), 0, 0);
            written.insert(name.isEmpty() ? word : name);
        }
        meanings += QString::fromUtf8(e.Meaning) + QLatin1Char(' ');
    }
    const char* const language[] = {"+",   "-",   "*",   "/",   "%",   "&",    "|",   "^",  "~",
                                    "<<",  ">>",  ">>>", "<",   ">",   "max",  "min", "e",  "pi",
                                    "inf", "nan", "sin", "cos", "tan", "sqrt", "exp", "in", "lg",
                                    "lb",  "pow", "log", "cif", "cuf", "'",    "''"};
    for (const char* token : language)
        EXPECT_EQ(written.count(QString::fromUtf8(token)), 1u) << token;
    // The variants named in the meanings only.
    for (const char* name : {"sinh", "cosh", "tanh", "asin", "acos", "atan", "ld"})
        EXPECT_TRUE(meanings.contains(QString::fromUtf8(name))) << name;
}

TEST(ExpressionHelpTest, SectionsKeepTheTableOrderAndLabelTheForm) {
    const QVariantList sections = ExpressionHelp::Instance().Sections();
    QStringList titles;
    int entries = 0;
    for (const QVariant& s : sections) {
        titles << s.toMap().value(QStringLiteral("title")).toString();
        entries += s.toMap().value(QStringLiteral("entries")).toList().size();
    }
    EXPECT_EQ(titles, (QStringList{"Modes", "Operands", "Operators", "Functions"}));
    EXPECT_EQ(entries, static_cast<int>(ExpressionHelp::Entries().size()));
    const QVariantMap first = sections[0].toMap()[QStringLiteral("entries")].toList()[0].toMap();
    EXPECT_EQ(first[QStringLiteral("result")].toString(), QStringLiteral("INT 3"));
}

} // namespace
} // namespace Tarnix::Testing
