// The user guide holds together: every link leads to a page and an anchor
// that exist, and every picture is there, loads, and has the size the page
// gives it. Checked on the guide in the sources and on the copy bundled
// beside the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The targets of `attribute` in the tags of `html`.
QStringList AttributeValues(const QString& html, const QString& attribute) {
  QStringList values;
  const QRegularExpression pattern("\\s" + attribute + "\\s*=\\s*\"([^\"]*)\"");
  for (const QRegularExpressionMatch& match : pattern.globalMatch(html)) {
    values << match.captured(1);
  }
  return values;
}

QSet<QString> AnchorsOf(const QString& html) {
  QSet<QString> anchors;
  for (const QString& id : AttributeValues(html, "id")) anchors.insert(id);
  for (const QString& name : AttributeValues(html, "name")) anchors.insert(name);
  return anchors;
}

// Every fault of the page `page` in `folder`, one line each; none when all resolve.
std::vector<std::string> GuideFaults(const QString& folder, const QString& page) {
  std::vector<std::string> faults;
  const QString html = ReadText(QDir(folder).filePath(page));
  if (html.isEmpty()) return {"cannot read " + page.toStdString()};
  const QSet<QString> anchors = AnchorsOf(html);
  for (const QString& href : AttributeValues(html, "href")) {
    if (href.contains("://") || href.startsWith("mailto:")) {
      faults.push_back("link outside the guide: " + href.toStdString());
      continue;
    }
    const qsizetype hash = href.indexOf('#');
    const QString file = hash < 0 ? href : href.left(hash);
    const QString anchor = hash < 0 ? QString() : href.mid(hash + 1);
    QSet<QString> targetAnchors = anchors;
    if (!file.isEmpty()) {
      const QString target = QDir(folder).filePath(file);
      if (!QFileInfo(target).isFile()) {
        faults.push_back("missing page: " + href.toStdString());
        continue;
      }
      targetAnchors = AnchorsOf(ReadText(target));
    }
    if (!anchor.isEmpty() && !targetAnchors.contains(anchor)) {
      faults.push_back("missing anchor: " + href.toStdString());
    }
  }
  const QRegularExpression image("<img\\b[^>]*>");
  for (const QRegularExpressionMatch& match : image.globalMatch(html)) {
    const QString tag = match.captured(0);
    const QStringList sources = AttributeValues(tag, "src");
    if (sources.size() != 1) {
      faults.push_back("picture without one source: " + tag.toStdString());
      continue;
    }
    const QImage picture(QDir(folder).filePath(sources[0]));
    if (picture.isNull()) {
      faults.push_back("missing picture: " + sources[0].toStdString());
      continue;
    }
    const QStringList widths = AttributeValues(tag, "width");
    const QStringList heights = AttributeValues(tag, "height");
    if (widths.size() == 1 && heights.size() == 1 &&
        picture.size() != QSize(widths[0].toInt(), heights[0].toInt())) {
      faults.push_back("picture of another size: " + sources[0].toStdString());
    }
  }
  return faults;
}

TEST(GuideLinks, EveryLinkAnchorAndPictureOfTheGuideResolves) {
  for (const char* folder : {QUORIX_DOCS_DIR, QUORIX_BUNDLED_DOCS_DIR}) {
    EXPECT_EQ(GuideFaults(folder, "index.html"), std::vector<std::string>{}) << folder;
    // The check has found what it checks.
    const QString html = ReadText(QDir(folder).filePath("index.html"));
    EXPECT_GT(AttributeValues(html, "href").size(), 10) << folder;
    EXPECT_GE(html.count("<img"), 5) << folder;
  }
}

// The pictures a page shows, by file name: "../images/chart.png" and
// "images/chart.png" both show chart.png.
QSet<QString> PictureNames(const QString& html) {
  QSet<QString> names;
  const QRegularExpression image("<img\\b[^>]*>");
  for (const QRegularExpressionMatch& match : image.globalMatch(html)) {
    for (const QString& source : AttributeValues(match.captured(0), "src")) {
      names.insert(QFileInfo(source).fileName());
    }
  }
  return names;
}

// The names in `set`, sorted, as the failure messages print them.
std::vector<std::string> Sorted(const QSet<QString>& set) {
  QStringList list = set.values();
  list.sort();
  std::vector<std::string> names;
  for (const QString& name : list) names.push_back(name.toStdString());
  return names;
}

// The headings of the sections that have an anchor, by anchor.
QMap<QString, QString> HeadingsByAnchor(const QString& html) {
  QMap<QString, QString> headings;
  const QRegularExpression heading("<h([23]) id=\"([^\"]+)\">(.*?)</h\\1>");
  for (const QRegularExpressionMatch& match : heading.globalMatch(html)) {
    headings.insert(match.captured(2), match.captured(3));
  }
  return headings;
}

// The guide in each language of the window, docs/<language>/index.html: the
// window opens it at the same anchors as the English one, so every anchor of
// the English guide is there; every link and picture resolves (a picture may
// be the English one, ../images/...); it shows the same pictures and says
// which language it is in.
TEST(GuideLinks, EveryTranslatedGuideHasTheAnchorsAndPicturesOfTheEnglishOne) {
  const QString english = ReadText(QUORIX_DOCS_DIR "/index.html");
  const QSet<QString> englishAnchors = AnchorsOf(english);
  ASSERT_GT(englishAnchors.size(), 15);
  ASSERT_GT(HeadingsByAnchor(english).size(), 15);
  for (const char* language : {"de", "fr"}) {
    const QString folder = QDir(QUORIX_DOCS_DIR).filePath(language);
    EXPECT_EQ(GuideFaults(folder, "index.html"), std::vector<std::string>{}) << language;
    const QString html = ReadText(QDir(folder).filePath("index.html"));
    EXPECT_EQ(Sorted(englishAnchors - AnchorsOf(html)), std::vector<std::string>{})
        << "anchors missing in " << language;
    EXPECT_EQ(Sorted(PictureNames(html)), Sorted(PictureNames(english))) << language;
    // A section still in English is not translated.
    const QMap<QString, QString> headings = HeadingsByAnchor(html);
    for (const auto& [anchor, heading] : HeadingsByAnchor(english).asKeyValueRange()) {
      EXPECT_NE(headings.value(anchor).toStdString(), heading.toStdString())
          << language << ": #" << anchor.toStdString();
    }
    EXPECT_TRUE(html.contains(QString("<html lang=\"%1\">").arg(language))) << language;
  }
}

// The check itself, on small guides with one fault each.
struct FaultCase {
  const char* name;
  const char* html;
  std::vector<std::string> faults;
};

class GuideCheckTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(GuideCheckTest, NamesEachFault) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(Qt::white);
  ASSERT_TRUE(QDir(folder.path()).mkpath("images"));
  ASSERT_TRUE(picture.save(folder.filePath("images/shot.png")));
  QFile other(folder.filePath("other.html"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("<h2 id=\"there\">There</h2>");
  other.close();
  QFile page(folder.filePath("index.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write(GetParam().html);
  page.close();
  EXPECT_EQ(GuideFaults(folder.path(), "index.html"), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Guides, GuideCheckTest,
    ::testing::Values(
        FaultCase{"AllResolve",
                  "<h2 id=\"a\">A</h2><a href=\"#a\">a</a><a href=\"other.html#there\">o</a>"
                  "<img src=\"images/shot.png\" width=\"4\" height=\"3\">",
                  {}},
        FaultCase{
            "MissingAnchor", "<h2 id=\"a\">A</h2><a href=\"#b\">b</a>", {"missing anchor: #b"}},
        FaultCase{"MissingAnchorOnAnotherPage",
                  "<a href=\"other.html#here\">o</a>",
                  {"missing anchor: other.html#here"}},
        FaultCase{"MissingPage", "<a href=\"gone.html\">g</a>", {"missing page: gone.html"}},
        FaultCase{"MissingPicture",
                  "<img src=\"images/gone.png\">",
                  {"missing picture: images/gone.png"}},
        FaultCase{"StalePictureSize",
                  "<img src=\"images/shot.png\" width=\"975\" height=\"719\">",
                  {"picture of another size: images/shot.png"}},
        FaultCase{"LinkOutside",
                  "<a href=\"https://example.org/\">x</a>",
                  {"link outside the guide: https://example.org/"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
