// The stroke-order view: 中 drawn at each stroke boundary against its outlines, and the
// view following the entries of the real dictionary.
#include "TestUtil.h"

#include "Dialogs.h"
#include "QtText.h"
#include "StrokePainter.h"
#include "UntBiShun.h"
#include "UntMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "Controls.h"
#include "DockPage.h"
#include "ProgressBar.h"
#include "platform/IniFile.h"
#include "UntShouXie.h"
#include "handwriting/Recognizer.h"
#include "app/Environment.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <gtest/gtest.h>

using namespace qj;
using namespace qj::forms;

namespace {

std::string RealAppDir() {
    // An empty result makes the callers skip their tests, so a checkout without the built data
    // does not fail.
    if (std::string(QJ_REAL_DAT_DIR).empty() || !std::filesystem::exists(std::string(QJ_REAL_DAT_DIR) + "/BiShun.dat"))
        return {};
    // Callers append "dat/BiShun.dat", so the folder itself must be called dat and the macro must
    // not end in a slash: /x/app/dat gives /x/app/, while /x/app/dat/ would give /x/app/dat/.
    return std::filesystem::path(QJ_REAL_DAT_DIR).parent_path().string() + "/";
}

// Both drawing colours have to fall below this threshold for the pixel counts to work. Even pure
// red does, with a grey value of 87, while the white background is 255.
bool Ink(QRgb c) { return qGray(c) < 128; }

constexpr int kSide = 256;

QImage Render(const TStrokePaths& paths, int done, double progress) {
    QImage img(kSide, kSide, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this fill stray ink could be counted.
    img.fill(Qt::white);
    QPainter p(&img);
    PaintStrokes(p, paths, done, progress, QRectF(0, 0, kSide, kSide));
    return img;
}

// Each stroke alone, filled without smoothing: which pixels it covers.
std::vector<QImage> Masks(const TStrokePaths& paths) {
    std::vector<QImage> masks;
    for (const QPainterPath& outline : paths.outlines) {
        QImage m(kSide, kSide, QImage::Format_Grayscale8);
        m.fill(0);
        QPainter p(&m);
        // Brings the 1024-unit grid down to 256 pixels, four units to a pixel, as Render does by
        // passing the full square. Mask and picture can therefore be compared pixel by pixel.
        p.scale(kSide / 1024.0, kSide / 1024.0);
        p.fillPath(outline, Qt::white);
        masks.push_back(m);
    }
    return masks;
}

// Pixels that lie well inside stroke i and near no other stroke, so that smoothing and
// overlaps cannot decide them.
std::vector<QPoint> OwnPixels(const std::vector<QImage>& masks, std::size_t i) {
    std::vector<QPoint> own;
    // The border of two pixels keeps x + dx and y + dy inside the image for the 5 by 5
    // neighbourhood examined below.
    for (int y = 2; y < kSide - 2; ++y)
        for (int x = 2; x < kSide - 2; ++x) {
            // A pixel counts when its whole neighbourhood is covered by stroke i and untouched by
            // the others. A stroke narrower than five pixels, or 20 grid units, would therefore
            // have no pixels of its own. Once inside is false the result is settled, which is why
            // the outer loop may stop early.
            bool inside = true, other = false;
            for (int dy = -2; dy <= 2 && inside; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    for (std::size_t j = 0; j < masks.size(); ++j) {
                        const bool set = qGray(masks[j].pixel(x + dx, y + dy)) > 0;
                        if (j == i && !set) inside = false;
                        if (j != i && set) other = true;
                    }
                }
            if (inside && !other) own.push_back({x, y});
        }
    return own;
}

}  // namespace

TEST(StrokeOrder, ZhongAtEachStrokeBoundaryMatchesItsOutlines) {
    const std::string app = RealAppDir();
    if (app.empty()) GTEST_SKIP() << "no built dat folder";
    detail::TStrokeFile file(app + "dat/BiShun.dat");
    const auto strokes = file.Find("中");
    ASSERT_TRUE(strokes);
    const TStrokePaths paths = MakeStrokePaths(*strokes);
    ASSERT_EQ(paths.Count(), 4);
    const std::vector<QImage> masks = Masks(paths);
    std::vector<std::vector<QPoint>> own;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        own.push_back(OwnPixels(masks, i));
        // Without enough pixels the comparisons below would prove nothing: an empty list gives 0
        // inked of 0 wanted and passes.
        ASSERT_GT(own.back().size(), 40u) << i;
    }
    for (int done = 0; done <= 4; ++done) {
        const QImage img = Render(paths, done, 0);
        for (std::size_t i = 0; i < own.size(); ++i) {
            int ink = 0;
            for (QPoint p : own[i]) ink += Ink(img.pixel(p));
            // With done at 2, strokes 0 and 1 must be inked in all of their own pixels and strokes
            // 2 and 3 in none.
            const int wanted = static_cast<int>(i) < done ? static_cast<int>(own[i].size()) : 0;
            EXPECT_EQ(ink, wanted) << done << " " << i;
        }
        // Nothing is inked outside the strokes.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                bool any = false;
                for (const QImage& m : masks) any |= qGray(m.pixel(x, y)) > 0;
                if (!any && Ink(img.pixel(x, y))) {
                    bool near = false;  // smoothing reaches a pixel beyond the edge
                    // The masks are filled without smoothing, so an inked pixel just outside them
                    // is accepted if one of its eight neighbours is covered. valid() comes first
                    // because the neighbour of an edge pixel may lie outside the image.
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            for (const QImage& m : masks)
                                near |= m.valid(x + dx, y + dy) && qGray(m.pixel(x + dx, y + dy)) > 0;
                    ASSERT_TRUE(near) << done << " at " << x << "," << y;
                }
            }
    }
    // Midway through a stroke the brush has covered its start and not its end; more ink as it goes.
    int last = 0;
    for (double progress : {0.25, 0.5, 0.75, 1.0}) {
        // One stroke done means that the stroke being written is index 1, hence own[1] and
        // medians[1] below.
        const QImage img = Render(paths, 1, progress);
        int ink = 0;
        for (QPoint p : own[1]) ink += Ink(img.pixel(p));
        EXPECT_GT(ink, last) << progress;
        if (progress < 1) {
            EXPECT_LT(ink, static_cast<int>(own[1].size())) << progress;
        }
        last = ink;
    }
    // Medians are in grid units, so they are divided by four to get pixels; the check then looks
    // two pixels right of and below the start.
    const QPointF start = paths.medians[1].front() * (kSide / 1024.0);
    EXPECT_TRUE(Ink(Render(paths, 1, 0.25).pixel(start.toPoint() + QPoint(2, 2))));
    // The radical's stroke (the vertical, written last) in its own colour.
    const QImage end = Render(paths, 4, 0);
    // The middle entry of each list is taken; by the way OwnPixels chooses, no smoothing or
    // overlap with another stroke can tint it.
    const QRgb radical = end.pixel(own[3][own[3].size() / 2]), other = end.pixel(own[0][own[0].size() / 2]);
    EXPECT_GT(qRed(radical), qGreen(radical) + 100);
    EXPECT_EQ(qRed(other), qGreen(other));
}

class StrokeView : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, so the tests themselves need no check for the
    // data.
    void SetUp() override {
        app = RealAppDir();
        if (app.empty()) GTEST_SKIP() << "no built dat folder";
        // Collects the messages instead of showing boxes that would wait for a click. The handler
        // holds this, so TearDown has to remove it before the fixture is destroyed.
        SetMessageBoxHandler([this](QWidget*, const std::string& t, MessageKind) { messages.push_back(t); });
    }
    void TearDown() override { SetMessageBoxHandler({}); }
    std::unique_ptr<TFrmMain> Open() {
        MainEnvironment env = app::MakeEnvironment(app + "qingjian");
        env.settingsFile = settings / "set.ini";  // the build's own dat folder stays as it is
        auto f = std::make_unique<TFrmMain>(env);
        f->show();
        QApplication::processEvents();
        return f;
    }
    // Shows the character's own entry (a traditional form finds its simplified one first).
    void Look(TFrmMain& f, const char* ch) {
        // The search may show another form's entry first: for 龜 the simplified one. The cell in
        // the first row that equals ch is then selected and double-clicked, which opens that
        // character's own entry. If no cell matches, the entry from the search stays.
        f.LedtPinYin->setText(FromGbk(ch));
        f.Btn1Click();
        for (int c = 0; c < f.GridRavOdi->ColCount(); ++c)
            if (f.GridRavOdi->Cell(c, 0) == ch) {
                f.GridRavOdi->SelectCell(c, 0);
                f.GridRavOdiDblClick();
            }
    }
    std::string app;
    qjtest::TempDir settings;
    std::vector<std::string> messages;
};

TEST_F(StrokeView, FollowsTheEntryShownAndSaysWhenThereIsNoData) {
    auto f = Open();
    f->N3Click();
    TFrmBiShun* v = f->FrmBiShun;
    ASSERT_TRUE(v && v->isVisible());
    EXPECT_FALSE(v->ImgBiShun->Notice().isEmpty());  // no entry shown yet
    // Each newly shown entry must restart the writing by itself, so the label reads stroke 1 and
    // the animation is playing without a button being pressed.
    for (auto [ch, total] : {std::pair{"中", 4}, {"长", 4}, {"龜", 18}}) {
        Look(*f, ch);
        EXPECT_EQ(v->Character(), ch);
        EXPECT_EQ(v->Animation.Total(), total) << ch;
        EXPECT_EQ(v->ImgBiShun->Paths().Count(), total) << ch;
        EXPECT_TRUE(v->ImgBiShun->Notice().isEmpty()) << ch;
        EXPECT_EQ(ToGbk(v->LblBiShu->text()), "第 1 笔 / 共 " + std::to_string(total) + " 笔");
        EXPECT_TRUE(v->Animation.Playing());
    }
    Look(*f, "烪");  // a character of the dictionary without stroke data
    EXPECT_EQ(ToGbk(v->ImgBiShun->Notice()), "“烪”没有笔顺数据。");
    EXPECT_FALSE(v->BtnPlay->isEnabled());
    // Missing stroke data is told inside the view, never in a message box that would interrupt
    // browsing the dictionary.
    EXPECT_TRUE(messages.empty());
}

TEST_F(StrokeView, ButtonsStepTheWritingAndNothingRunsWhileHidden) {
    auto f = Open();
    Look(*f, "中");
    f->N3Click();
    TFrmBiShun* v = f->FrmBiShun;
    EXPECT_EQ(v->Character(), "中");  // the entry shown before the view opened
    // Drives the clock directly instead of waiting; one large step has to carry through all four
    // strokes and the pauses between them.
    v->Advance(10000);
    EXPECT_TRUE(v->Animation.Finished());
    EXPECT_EQ(ToGbk(v->LblBiShu->text()), "第 4 笔 / 共 4 笔");
    // The button names what a click will do: 播放 while stopped, 暂停 while playing.
    EXPECT_EQ(ToGbk(v->BtnPlay->text()), "播放");
    EXPECT_FALSE(v->BtnNext->isEnabled());
    QTest::mouseClick(v->BtnPrev, Qt::LeftButton);
    EXPECT_EQ(v->Animation.Done(), 3);
    QTest::mouseClick(v->BtnPrev, Qt::LeftButton);
    // The count goes from 4 to 3 and 2 by the two steps back, and to 3 again by this one.
    QTest::mouseClick(v->BtnNext, Qt::LeftButton);
    EXPECT_EQ(v->Animation.Done(), 3);
    QTest::mouseClick(v->BtnReplay, Qt::LeftButton);
    EXPECT_EQ(v->Animation.Done(), 0);
    EXPECT_EQ(ToGbk(v->BtnPlay->text()), "暂停");
    QTest::mouseClick(v->BtnPlay, Qt::LeftButton);
    EXPECT_FALSE(v->Animation.Playing());
    // Playing must be on again here, or no new frames would be drawn in the wait that follows.
    QTest::mouseClick(v->BtnPlay, Qt::LeftButton);
    EXPECT_TRUE(v->Animation.Playing());

    // The timer draws while the view is open and stops when it is closed.
    const long long before = v->ImgBiShun->Frames();
    // qWait runs the event loop, so the timer can fire; a plain sleep would leave the frame count
    // unchanged.
    QTest::qWait(200);
    EXPECT_GT(v->ImgBiShun->Frames(), before);
    v->move(300, 200);
    v->close();
    // Read after close() so that a last frame drawn before it is not counted against the hidden
    // view.
    const long long hidden = v->ImgBiShun->Frames();
    Look(*f, "长");  // an entry shown meanwhile is taken up when the view opens again
    QTest::qWait(100);
    EXPECT_EQ(v->ImgBiShun->Frames(), hidden);
    // Its place is kept in the settings file, and used when it opens again.
    EXPECT_EQ(TIniFile(settings / "set.ini").ReadInteger("bishun", "left", -1), 300);
    f->N3Click();
    // v is still used after close(), so closing must hide the view and not delete it.
    EXPECT_EQ(v->pos(), QPoint(300, 200));
    EXPECT_EQ(v->Character(), "长");
    f->close();
    EXPECT_TRUE(messages.empty());
}

TEST(StrokeOrder, AnOverlongRecordIsNamedAndPointsOutsideTheSquareStayOutside) {
    // One stroke of 1,000 outline steps, as no character has: the view names the file at once.
    std::string record = {'\x01', '\x00', static_cast<char>(1000 & 0xFF), static_cast<char>(1000 >> 8)};
    // Each step is an operation byte and one point of two 16-bit sixteenths: 0x0010 is 16, or 1,
    // and 0x0020 is 2.
    for (int i = 0; i < 1000; ++i) record += std::string{'\x01', '\x10', '\x00', '\x20', '\x00'};
    // A median of two points, (0, 0) and (1, 1), completes the record, so that its length agrees
    // with its counts and only the number of steps is wrong.
    record += std::string{'\x02', '\x00', '\x00', '\x00', '\x00', '\x10', '\x00', '\x10', '\x00'};
    qjtest::TempDir dir;
    // PackStrokeFile takes the record's bytes as they are; the limit is met when Find unpacks
    // them.
    qjtest::WriteFile(dir / "BiShun.dat", detail::PackStrokeFile({{0xD6D0, record}}));
    detail::TStrokeFile file(dir / "BiShun.dat");
    // The look-up refers to file, which must outlive the view; being declared first, it is
    // destroyed last. The error Find throws has to end up in the notice and not leave
    // ShowCharacter.
    TFrmBiShun v(nullptr, [&](const std::string& gbk) { return file.Find(gbk); });
    v.ShowCharacter("中");
    EXPECT_NE(v.ImgBiShun->Notice().indexOf(QStringLiteral("BiShun.dat")), -1) << ToGbk(v.ImgBiShun->Notice());
    EXPECT_EQ(v.Animation.Total(), 0);

    // A stroke reaching far beyond the grid is drawn only inside the square.
    detail::Stroke wide;
    // A triangle over the upper right half of the square, its corners far beyond the 1024 grid on
    // each side. The Stroke goes straight to MakeStrokePaths, so the limits of packing play no
    // part.
    wide.outline = {{detail::OutlineOp::Move, {{{-2000, -2000}}}},
                    {detail::OutlineOp::Line, {{{2000, -2000}}}},
                    {detail::OutlineOp::Line, {{{2000, 2000}}}},
                    {detail::OutlineOp::Close, {}}};
    wide.median = {{-2000, 0}, {2000, 0}};
    const TStrokePaths paths = MakeStrokePaths({wide});
    for (double progress : {0.5, 1.0}) {
        QImage img(kSide, kSide, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        PaintStrokes(p, paths, 0, progress, QRectF(64, 64, 128, 128));
        // Painting is ended before the pixels are read, as the painter still has hold of the image
        // until then.
        p.end();
        int outside = 0, inside = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const bool in = x >= 64 && x < 192 && y >= 64 && y < 192;
                if (Ink(img.pixel(x, y))) ++(in ? inside : outside);
            }
        EXPECT_EQ(outside, 0) << progress;
        EXPECT_GT(inside, 0) << progress;
    }
}

TEST_F(StrokeView, TheCountFollowsThePlayingAndAPlaceOffTheScreenComesBack) {
    // Written before the main window opens, so the view finds it as a saved place. Only top lies
    // off the screen: it has to be corrected while left stays at 200.
    qjtest::WriteFile(settings / "set.ini", "[bishun]\nleft=200\ntop=-10\nwidth=300\nheight=360\n");
    auto f = Open();
    Look(*f, "中");
    f->N3Click();
    TFrmBiShun* v = f->FrmBiShun;
    QApplication::processEvents();
    EXPECT_GE(v->frameGeometry().top(), 0);
    EXPECT_EQ(v->frameGeometry().left(), 200);
    std::vector<std::string> counts;
    bool prevWhilePlaying = false;
    // The bound of 1000 steps, 16 seconds of writing, ends the loop if the animation should never
    // stop.
    for (int i = 0; i < 1000 && v->Animation.Playing(); ++i) {
        v->Advance(16);
        const std::string label = ToGbk(v->LblBiShu->text());
        // Keeps a label only when it changes, so a number that was skipped, repeated or went
        // backwards would show in the list. Steps of 16 ms are shorter than any stroke, so none is
        // jumped over.
        if (counts.empty() || counts.back() != label) counts.push_back(label);
        if (v->Animation.Playing() && v->Animation.Done() > 0) prevWhilePlaying |= v->BtnPrev->isEnabled();
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"第 1 笔 / 共 4 笔", "第 2 笔 / 共 4 笔", "第 3 笔 / 共 4 笔",
                                                "第 4 笔 / 共 4 笔"}));
    EXPECT_TRUE(prevWhilePlaying);
    f->close();
}

TEST_F(StrokeView, HandwritingThroughThePadFindsWhatWasWritten) {
    auto f = Open();
    f->ActShouXie->trigger();
    TFrmShouXie* pad = f->FrmShouXie;
    ASSERT_TRUE(pad && pad->isVisible());
    // The label is visible when the recogniser has a problem, and its text then becomes the
    // failure message.
    ASSERT_FALSE(pad->LblShouXie->isVisible()) << ToGbk(pad->LblShouXie->text());
    EXPECT_EQ(pad->ImgShouXie->width(), pad->ImgShouXie->height());
    TInkPad* ink = pad->ImgShouXie;
    detail::TStrokeFile strokes(app + "dat/BiShun.dat");
    // Each character written along its centre lines, smaller than the pad and off its middle.
    for (const char* ch : {"中", "国", "我", "爱"}) {
        SCOPED_TRACE(ch);
        const auto order = strokes.Find(ch);
        ASSERT_TRUE(order);
        // The full grid is mapped to 0.6 of the pad's width and moved by 10 and 20 pixels. On a
        // pad 300 wide, the grid's middle, 512, lands at 100 across and 110 down.
        const double scale = ink->width() * 0.6 / 1024.0;
        auto at = [&](detail::StrokePoint p) {
            return QPoint(static_cast<int>(10 + p.x * scale), static_cast<int>(20 + p.y * scale));
        };
        for (const detail::Stroke& s : *order) {
            QTest::mousePress(ink, Qt::LeftButton, {}, at(s.median.front()));
            for (std::size_t i = 1; i < s.median.size(); ++i) QTest::mouseMove(ink, at(s.median[i]));
            QTest::mouseRelease(ink, Qt::LeftButton, {}, at(s.median.back()));
        }
        // One press, its moves and one release must make exactly one stroke, whatever the number
        // of points.
        EXPECT_EQ(ink->Strokes().size(), order->size());
        const std::vector<std::string> shown = pad->Shown();
        ASSERT_FALSE(shown.empty());
        const auto place = std::find(shown.begin(), shown.end(), ch) - shown.begin();
        EXPECT_LT(place, 3) << "candidates " << ToGbk(pad->GridShouXie->item(0, 0)->text());
        // Enter takes the first candidate: its entry is shown and the pad is cleared.
        QTest::keyClick(pad, Qt::Key_Return);
        // Compared with the first candidate and not with ch, because the written character may be
        // second or third. The pad must be empty afterwards, or the next character would be drawn
        // on top of this one.
        EXPECT_EQ(f->ShownChar, shown[0]);
        EXPECT_NE(f->Memo1->Text().find("汉字：" + shown[0]), std::string::npos);
        EXPECT_TRUE(ink->Strokes().empty());
    }
    // 退一笔 takes the last stroke back; a digit picks its candidate.
    QTest::mousePress(ink, Qt::LeftButton, {}, QPoint(40, 100));
    QTest::mouseMove(ink, QPoint(250, 100));
    QTest::mouseRelease(ink, Qt::LeftButton, {}, QPoint(250, 100));
    ASSERT_FALSE(pad->Shown().empty());  // 一, among others
    QTest::mouseClick(pad->BtnUndo, Qt::LeftButton);
    EXPECT_TRUE(ink->Strokes().empty());
    EXPECT_TRUE(pad->Shown().empty());
    QTest::mousePress(ink, Qt::LeftButton, {}, QPoint(40, 100));
    // No move is sent this time: the release point alone has to complete the line.
    QTest::mouseRelease(ink, Qt::LeftButton, {}, QPoint(250, 100));
    // A copy, so the second candidate can still be compared after the digit has been handled.
    const std::vector<std::string> shown = pad->Shown();
    ASSERT_GE(shown.size(), 2u);
    QTest::keyClick(pad, Qt::Key_2);
    EXPECT_EQ(f->ShownChar, shown[1]);
    f->close();
    EXPECT_TRUE(messages.empty());
}

TEST(Handwriting, AMissingModelIsNamedAndTheDrawingIsNormalised) {
    handwriting::TRecognizer none("/nonexistent/model");
    EXPECT_NE(ToGbk(FromGbk(none.Problem())).find("tegaki-zinnia-simplified-chinese"), std::string::npos);
    // Without a model, classifying gives no candidates instead of failing.
    EXPECT_TRUE(none.Classify({{{1, 1}, {2, 2}}}, 10).empty());
    // A small drawing in a corner is laid into the model's square, centred, its shape kept.
    const auto n = handwriting::Normalised({{{10, 10}, {30, 10}}, {{20, 0}, {20, 40}}}, 300);
    EXPECT_FLOAT_EQ(n[1][0].y, 30);  // 40 high becomes 240, from 30 to 270
    EXPECT_FLOAT_EQ(n[1][1].y, 270);
    EXPECT_FLOAT_EQ(n[0][0].x, 90);  // 20 wide becomes 120, centred: 90 to 210
    EXPECT_FLOAT_EQ(n[0][1].x, 210);
}

TEST_F(StrokeView, AnyCharacterFoundHoweverItWasMet) {
    auto f = Open();
    // Traditional forms show their simplified form's entry.
    for (auto [typed, shown] : {std::pair{"長", "长"}, {"國", "国"}, {"發", "发"}, {"後", "后"}}) {
        f->LedtPinYin->setText(FromGbk(typed));
        f->Btn1Click();
        EXPECT_EQ(f->ShownChar, shown) << typed;
        EXPECT_NE(f->RavOdiText.find(typed), std::string::npos) << typed;  // and the form itself is found
    }
    // The voice is given the entry's readings, the most used first.
    f->LedtPinYin->setText(FromGbk("长"));
    f->Btn1Click();
    ASSERT_TRUE(f->ShownCharEntry);
    EXPECT_EQ(f->ShownCharEntry->spoken, "chang2 zhang3");
    f->LedtChengYu->setText(FromGbk("千鈞一髮"));
    f->BtnChengYuClick();
    EXPECT_NE(f->Memo2->Text().find("成语：千钧一发"), std::string::npos);
    // Pinyin as people type it.
    auto found = [&](const char* typed) {
        f->LedtPinYin->setText(FromGbk(typed));
        f->Btn1Click();
        return f->RavOdiText;
    };
    const std::string first = found("zhong1");
    // Twelve bytes are six characters, at two bytes each in GBK.
    EXPECT_EQ(first.substr(0, 12), "中忠终钟衷盅");
    EXPECT_EQ(first.find("重"), std::string::npos);
    EXPECT_EQ(first.find("种"), std::string::npos);
    EXPECT_EQ(found("zhōng"), first);
    EXPECT_EQ(found("Zhong"), found("zhong"));
    EXPECT_EQ(found("lü"), found("lv"));
    const std::string fourth = found("zhong4");
    EXPECT_NE(fourth.find("重"), std::string::npos);
    // 中 has readings in both tones, so it belongs in this list as well as in the one for zhong1.
    EXPECT_NE(fourth.find("中"), std::string::npos);
    // Ctrl+click on a 国 of 中's entry.
    f->LedtPinYin->setText(FromGbk("中"));
    f->Btn1Click();
    const int at = f->Memo1->toPlainText().indexOf(FromGbk("国"));
    ASSERT_GE(at, 0);
    QTextCursor c(f->Memo1->document());
    // The index found in the plain text serves directly as a position in the document.
    c.setPosition(at);
    f->Memo1->setTextCursor(c);
    // Scrolls first, because cursorRect is relative to the viewport and the click must land on a
    // visible part. The cursor stands at the character's left edge, so four pixels to the right
    // hits the character itself.
    f->Memo1->ensureCursorVisible();
    const QRect r = f->Memo1->cursorRect(c);
    QTest::mouseClick(f->Memo1->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(r.left() + 4, r.center().y()));
    EXPECT_EQ(f->ShownChar, "国");
    // The pad keeps its place.
    f->ActShouXie->trigger();
    f->FrmShouXie->move(120, 140);
    f->FrmShouXie->close();
    EXPECT_EQ(TIniFile(settings / "set.ini").ReadInteger("shouxie", "left", -1), 120);
    f->close();
    EXPECT_TRUE(messages.empty());
}
