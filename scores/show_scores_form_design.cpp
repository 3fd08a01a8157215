// The design of the scores screen: the three panels with their labels and black shadows, the two
// ladders, the Play Again button, the status strip, the promotion panel and the menu bar. Written
// once; the Load and the timer only change what they change.
#include "scores/show_scores_form.h"

#include "core/frame/help_topics.h"
#include "core/game/level_table.h"
#include "core/scores/rank_ladder.h"
#include "core/scores/rank_tables.h"
#include "platform/design_fonts.h"
#include "platform/design_table.h"
#include "platform/geometry.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

namespace corvanta {

namespace {

using namespace design_colors;
using kind = control_kind;

// QColor::fromRgb reads this as red, green, blue, so it is blue at 192 of 255 with no red or
// green. The client area and the promotion panel share it.
constexpr int dark_blue = 0x0000C0;

constexpr font_design arial(double points, unsigned style = plain) {
    return {"Arial", points, style};
}
constexpr font_design times(double points, unsigned style = plain) {
    return {"Times New Roman", points, style};
}

// The labels of the panels, the ladder rows and the headings.
constexpr font_design panel_font = arial(11.25, bold);
constexpr font_design heading_font = arial(20.25, bold);
constexpr font_design caption_font = arial(14.25, italic);
constexpr font_design level_font = arial(12, bold | italic);
constexpr font_design promotion_font = times(18, bold);

// Text is centred across its box but starts at the top of it, so a label's Top alone decides where
// its first line stands, whatever its height.
constexpr auto centred = Qt::AlignHCenter | Qt::AlignTop;

// The designed Left of ladder row k, in twips; rows are 405 twips apart from 1815 down.
constexpr int ladder_left(int row) {
    // At 15 twips to the pixel, row 0 starts 23 pixels in, rows 1 and 2 start 11 in, and the rows
    // below start 4 in.
    return row == 0 ? 345 : row <= 2 ? 165 : 60;
}
constexpr int ladder_top(int row) {
    // Row 0 stands at 1815 twips (121 pixels) and row 7 at 1815 + 2835 = 4650 (310 pixels), inside
    // the panel's height of 5190.
    return 1815 + 405 * row;
}

// A coloured label and its black twin, one pixel (15 twips) right of and below it and drawn
// behind it, with the same caption and font.
void add_shadowed(design_table& table, control_design label, const char* shadow_name,
                  label_control*& label_member, label_control*& shadow_member) {
    // The shadow starts as a full copy, so container, size, alignment, index and visibility carry
    // over: a label designed hidden gets a hidden shadow. The label comes by value, so a caller
    // can go on using its own design afterwards.
    control_design shadow = label;
    shadow.name = shadow_name;
    shadow.left += twips_per_pixel;
    shadow.top += twips_per_pixel;
    shadow.fore = black;
    // The two designs must bind to different members, so the shadow gets its own here, and the
    // label's bind is set on the next line.
    shadow.bind = into(shadow_member);
    label.bind = into(label_member);
    // The shadow goes in first because later entries lie in front; the other way round, the black
    // text would cover the coloured one.
    table.add({shadow, label});
}

} // namespace

// Runs once, from the constructor, before the layout is fixed to its size. The client must exist
// before the table is built into it, and the control members stay null until that build, so
// whatever touches a control directly comes after it.
void show_scores_form::build_design() {
    // Only a first title: the Load replaces it with one made from the game's state.
    setWindowTitle(QStringLiteral("Corvanta"));
    setWindowIcon(
        context.platform.pictures.icon(QStringLiteral(":/pictures/scores_window_icon.svg")));
    // A minimize button and no maximize button; the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // 9480 x 6510 twips at 15 to the pixel gives 632 x 434 pixels.
    client->setFixedSize(twips(9480), twips(6510));
    // A plain child widget lets its parent's background show through unless it is told to fill its
    // own, so the dark blue needs this.
    client->setAutoFillBackground(true);
    set_back_color(*client, QColor::fromRgb(dark_blue));
    // Qt hands this font down to child widgets that set none of their own.
    client->setFont(design_font(QStringLiteral("MS Sans Serif"), 8.25));
    // The main window takes ownership of the client and keeps it below the menu bar, so positions
    // in the design do not have to allow for the bar.
    setCentralWidget(client);

    // Entries only collect here; the controls are made by the build call further down. The order
    // of adding is the stacking order, later in front, and each container is added before the
    // controls that name it.
    design_table table;
    // clang-format off
    // The summary panel: yellow, its small picture at the top behind the heading.
    table.add({
        {.name = "first_panel_container", .type = kind::picture_box, .left = 315, .top = 150,
         .width = 2670, .height = 5190, .back = yellow, .visible = true,
         .bind = into(first_panel_container)},
        {.name = "first_panel_picture", .type = kind::image, .container = "first_panel_container",
         .width = 2670, .height = 1725, .text = "first_panel_background.svg", .visible = true,
         .bind = into(first_panel_picture)},
    });
    add_shadowed(table, {.name = "score_summary_header", .container = "first_panel_container",
                         .left = 105, .top = 255, .width = 2475, .height = 930,
                         .text = "SCORE SUMMARY", .fore = red, .font = heading_font,
                         .align = centred, .visible = true},
                 "score_summary_black", score_summary_header, score_summary_black);

    // The three boxes in front of the panel, each with its magenta labels.
    table.add({{.name = "this_game_container", .type = kind::picture_box, .left = 375,
                .top = 1875, .width = 2370, .height = 1080, .back = yellow, .visible = true,
                .bind = into(this_game_container)}});
    // The common part of the box labels. They size themselves to their text, so no width or height
    // is given; the empty name is filled in by in_box.
    const control_design box_label = {.name = "", .fore = magenta, .font = panel_font,
                                      .auto_size = true, .visible = true};
    const auto in_box = [&box_label](const char* name, const char* container, int left, int top,
                                     const char* text) {
        // Works on a copy, so the shared design stays as it is and a caller may still alter the
        // result before adding it, as the wrapped and hidden labels below do.
        control_design row = box_label;
        row.name = name;
        row.container = container;
        row.left = left;
        row.top = top;
        row.text = text;
        return row;
    };
    // Left and Top count from the corner of the containing box, not of the window: 90 and 330 put
    // this label 6 pixels across and 22 down inside this_game_container.
    add_shadowed(table, in_box("this_label", "this_game_container", 90, 330, "THIS"),
                 "this_black_label", this_label, this_black_label);
    add_shadowed(table, in_box("game_label", "this_game_container", 90, 600, "GAME"),
                 "game_label_black", game_label, game_label_black);
    // The number is a placeholder that the Load overwrites. The Left matters, though: place_score
    // moves the label only when the score brings a position of its own, and otherwise it stays at
    // 1785 twips, 119 pixels.
    add_shadowed(table, in_box("player_score", "this_game_container", 1785, 600, "1240"),
                 "player_score_black", player_score, player_score_black);
    table.add({{.name = "Line1", .type = kind::line, .container = "this_game_container",
                .left = -15, .top = 945, .width = 2340, .height = 945, .fore = white,
                .border_width = 4, .visible = true, .bind = into(Line1)}});

    // This box starts at 2895 while the one above ends at 1875 + 1080 = 2955, so it covers that
    // box's last 4 pixels. Adding the boxes in another order would change which edge shows.
    table.add({{.name = "your_highest_score_container", .type = kind::picture_box, .left = 375,
                .top = 2895, .width = 2370, .height = 1080, .back = yellow, .visible = true,
                .bind = into(your_highest_score_container)}});
    {
        control_design wrapped =
            in_box("your_highest_label", "your_highest_score_container", 90, 60, "YOUR HIGHEST");
        // A fixed box of 70 x 38 pixels replaces the automatic size, so that the width and height
        // given here hold and the caption breaks into lines within them.
        wrapped.width = 1050;
        wrapped.height = 570;
        wrapped.auto_size = false;
        add_shadowed(table, wrapped, "your_highest_black", your_highest_label, your_highest_black);
    }
    add_shadowed(table, in_box("score_label", "your_highest_score_container", 90, 600, "SCORE"),
                 "score_black", score_label, score_black);
    // There is no designed caption, since the Load always sets one through place_score, which also
    // brings the shadow along.
    add_shadowed(table, in_box("player_highest_score", "your_highest_score_container", 1785, 600,
                               nullptr),
                 "player_highest_score_black", player_highest_score, player_highest_score_black);
    table.add({{.name = "Line2", .type = kind::line, .container = "your_highest_score_container",
                .left = -15, .top = 945, .width = 2340, .height = 945, .fore = white,
                .border_width = 4, .visible = true, .bind = into(Line2)}});

    // Without an average to show, the Load hides this whole box together with last_panel, so the
    // labels inside need no hiding of their own.
    table.add({{.name = "your_last_10_game_container", .type = kind::picture_box, .left = 375,
                .top = 3900, .width = 2370, .height = 1305, .back = yellow, .visible = true,
                .bind = into(your_last_10_game_container)}});
    {
        // Shown by the Load once it knows there is an average to show.
        control_design wrapped = in_box("your_last_10_game_label", "your_last_10_game_container",
                                        90, 75, "YOUR LAST 10 GAME");
        wrapped.width = 1215;
        wrapped.height = 840;
        wrapped.auto_size = false;
        // Set before add_shadowed so that the shadow is hidden too. The Load shows the label and
        // then calls keep_shadow_in_step, which shows the shadow; showing the label alone would
        // leave it without one.
        wrapped.visible = false;
        add_shadowed(table, wrapped, "your_last_10_game_black", your_last_10_game_label,
                     your_last_10_game_black);
    }
    add_shadowed(table, in_box("average_label", "your_last_10_game_container", 90, 900, "AVERAGE"),
                 "average_black", average_label, average_black);
    {
        control_design average =
            in_box("player_average_score", "your_last_10_game_container", 1785, 900, nullptr);
        // Hidden with its shadow like the heading above. The Load calls show first and place_score
        // after it, because place_score copies the label's visibility to the shadow.
        average.visible = false;
        add_shadowed(table, average, "player_average_score_black", player_average_score,
                     player_average_score_black);
    }

    // The two rank panels. Centred headings span the panel, as far from its right edge as
    // their designed Left is from its left.
    const auto heading = [](const char* name, const char* container, int left, int top,
                            int height, const char* text, font_design font) {
        // 2670 is the width of either rank panel. A Left of 165 gives a width of 2340 and leaves
        // 165 free on the right, so the text centres on the panel. A panel of another width would
        // need this number changed too.
        return control_design{.name = name, .container = container, .left = left, .top = top,
                              .width = 2670 - 2 * left, .height = height, .text = text,
                              .fore = red, .font = font, .align = centred, .visible = true};
    };
    table.add({
        {.name = "middle_panel", .type = kind::picture_box, .left = 3405, .top = 150,
         .width = 2670, .height = 5190, .text = "middle_panel_background.svg", .back = white,
         .visible = true, .bind = into(middle_panel)},
        {.name = "last_panel", .type = kind::picture_box, .left = 6480, .top = 150,
         .width = 2670, .height = 5190, .text = "last_panel_background.svg", .back = white,
         .visible = true, .bind = into(last_panel)},
    });
    {
        control_design rank = heading("rank_label", "middle_panel", 15, 255, 510, "RANK", heading_font);
        // Both RANK headings share one name, and the index tells them apart. The shadow copy takes
        // the same index, so it has to be set before add_shadowed.
        rank.index = 0;
        add_shadowed(table, rank, "rank_background_label", rank_label[0],
                     rank_background_label[0]);
        rank = heading("rank_label", "last_panel", 60, 255, 510, "RANK", heading_font);
        // The assignment above replaced the whole design, index included, so it is set again.
        rank.index = 1;
        add_shadowed(table, rank, "rank_background_label", rank_label[1],
                     rank_background_label[1]);
    }
    add_shadowed(table, heading("rank_permanance", "middle_panel", 75, 765, 360, "This Game",
                                caption_font),
                 "rank_permanance_black", rank_permanance, rank_permanance_black);
    add_shadowed(table, heading("level_label", "middle_panel", 165, 1110, 330, "Ten Problems Game",
                                level_font),
                 "level_label_black", level_label, level_label_black);
    // Level 3 is a placeholder, as is the heading above it: the Load sets both from the score
    // summary, shadows included.
    add_shadowed(table, heading("level_number_label", "middle_panel", 60, 1440, 330, "Level 3",
                                level_font),
                 "level_number_black", level_number_label, level_number_black);
    {
        control_design games = heading("rank_for_10_label", "last_panel", 390, 765, 720,
                                       "For Your Last 6 Games", caption_font);
        // Narrower than the 1890 that heading works out from a Left of 390. The text therefore
        // centres on 390 + 900 = 1290 twips, 3 pixels left of the panel's middle at 1335.
        games.width = 1800;
        add_shadowed(table, games, "rank_for_10_black", rank_for_10_label, rank_for_10_black);
    }

    // The ladders: row k of each shows rank k of the ten-problem table until the Load says
    // otherwise; the shadows first, so that they lie behind.
    const auto ladder_row = [](control_design& row, int i, int offset) {
        // Turns an index over both ladders into a row of one. Index 10 gives k = 2 in last_panel,
        // at Left 165 and Top 1815 + 810 = 2625; its shadow, with an offset of 15, stands at 180
        // and 2640.
        const int k = i % rank_count;
        row.container = i < rank_count ? "middle_panel" : "last_panel";
        row.left = ladder_left(k) + offset;
        row.top = ladder_top(k) + offset;
        // Not a placeholder: the Load sets new captions only for a time-trial game, so a
        // ten-problem game shows exactly what is set here.
        row.text = ten_problem_ranks()[static_cast<std::size_t>(k)].ladder_caption;
    };
    // Indexes 0 to 15 fill all 16 slots of the array. The Load and the ladder timer use every slot
    // without a null check, so none may be left out.
    table.add_array({.name = "rank_name_background", .fore = black, .font = panel_font,
                     .auto_size = true, .visible = true},
                    rank_name_background, 0, 15,
                    [&ladder_row](control_design& row, int i) {
                        ladder_row(row, i, twips_per_pixel);
                    });
    // Must use the same rows as the shadows, only without the offset: slot i here and slot i of
    // rank_name_background are the pair that keep_shadow_in_step lines up.
    table.add_array({.name = "rank_name_label", .fore = magenta, .font = panel_font,
                     .auto_size = true, .visible = true},
                    rank_name_label, 0, 15,
                    [&ladder_row](control_design& row, int i) { ladder_row(row, i, 0); });

    // The status strip is larger than the space it fills: it runs 6 pixels past the client's left
    // edge, 8 past the right and 4 below, and the client cuts it off. high_scores_label follows it
    // in the list so that its text lies in front.
    table.add({
        {.name = "PLAY_AGAIN_COMMAND", .type = kind::button, .left = 3600, .top = 5430,
         .width = 2250, .height = 360, .text = "Play Again", .font = arial(12, bold),
         .visible = true, .bind = into(PLAY_AGAIN_COMMAND)},
        {.name = "status_bar_image", .type = kind::image, .left = -90, .top = 6165,
         .width = 9690, .height = 405, .text = "scores_status_bar.svg", .visible = true,
         .bind = into(status_bar_image)},
        {.name = "high_scores_label", .left = 75, .top = 6195, .width = 9420, .height = 285,
         .text = "Your Highest Scores:", .fore = black, .font = times(12, bold), .visible = true,
         .bind = into(high_scores_label)},
        {.name = "hand_icon_image", .type = kind::image, .width = 480, .height = 480,
         .text = "hand_icon_image.svg", .bind = into(hand_icon_image)},

        // The promotion panel and what it says; the Load moves it over the window. Its picture
        // is festive around the lines and calm and dark behind each of them.
        {.name = "Promotion_screen_container", .type = kind::picture_box, .left = -165,
         .top = 6075, .width = 9480, .height = 6255, .text = "promotion_background.svg",
         .back = dark_blue, .bind = into(Promotion_screen_container)},
    });
    // The panel's lines are centred across it at their designed tops, so that the last one
    // stands between the two icons.
    const auto promotion_line = [](const char* name, int left, int top, const char* text,
                                   label_control*& member) {
        // 9480 is the panel's width, so every line centres on 4740 whatever its Left: 2910 gives a
        // width of 3660, and 30 gives 9420. These lines have no shadow, so they bind their member
        // here instead of through add_shadowed.
        return control_design{.name = name, .container = "Promotion_screen_container",
                              .left = left, .top = top, .width = 9480 - 2 * left,
                              .height = 480, .text = text, .fore = yellow,
                              .font = promotion_font, .align = centred, .visible = true,
                              .bind = into(member)};
    };
    table.add({
        promotion_line("congratulations_label", 30, 765, "Congratulations, player_name!!!",
                       congratulations_label),
        promotion_line("promotion_label", 2910, 1470, "You've been promoted...", promotion_label),
        promotion_line("old_rank_label", 165, 2580, "Your old rank was", old_rank_label),
        promotion_line("new_rank_label", 0, 3240, "Your new rank is", new_rank_label),
        promotion_line("good_work_label", 90, 4305, "Keep up the good work!!!", good_work_label),
        {.name = "Image4", .type = kind::image, .container = "Promotion_screen_container",
         .left = 1950, .top = 4275, .width = 480, .height = 480, .text = "promotion_medal.svg",
         .visible = true, .bind = into(Image4)},
        {.name = "Image5", .type = kind::image, .container = "Promotion_screen_container",
         .left = 7140, .top = 4275, .width = 480, .height = 480, .text = "happy_face.svg",
         .visible = true, .bind = into(Image5)},
    });
    // clang-format on
    table.build(client, context.platform.pictures);
    // A long first name runs off both sides rather than onto the next line.
    for (label_control* line :
         {congratulations_label, promotion_label, old_rank_label, new_rank_label, good_work_label})
        line->setWordWrap(false);

    // Only the interval is set. The Load starts the timer and closeEvent stops it.
    Timer1.setInterval(ladder_tick_interval_ms);
    // The handler goes through every ladder label and its shadow, so the timer must not run before
    // the table has been built.
    connect(&Timer1, &QTimer::timeout, this, &show_scores_form::Timer1_timer);

    build_menus();
}

void show_scores_form::build_menus() {
    QMenuBar* bar = menuBar();
    const auto item = [](QMenu* menu, const QString& name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };

    // Adding a menu to a bar does not hand over its ownership, so the bar is made the parent here
    // and deletes the menu with itself.
    level_menu = new QMenu(QStringLiteral("Level"), bar);
    level_menu->setObjectName(QStringLiteral("level_menu"));
    for (std::size_t i = 0; i < level_set_menu.size(); ++i) {
        // Item i takes its caption from entry i of the level table, while the Load ticks item
        // level_code + 1: code -1 is item 0 and code 3 is item 4. The table's order and that
        // offset have to stay in agreement.
        level_set_menu[i] = item(level_menu, QStringLiteral("level_set_menu_%1").arg(i),
                                 QString::fromUtf8(level_table()[i].scores_menu_caption));
        // The items are in no action group, so Qt does not clear one tick when another is set; the
        // Load unticks them all before it ticks the current level.
        level_set_menu[i]->setCheckable(true);
    }
    bar->addMenu(level_menu);

    Help_menu = new QMenu(QStringLiteral("Help"), bar);
    Help_menu->setObjectName(QStringLiteral("Help_menu"));
    for (const help_menu_item& entry : scores_help_menu_items())
        add_help_item(entry);
    // Added after the loop, so it stands below the topics of the list.
    about_menu =
        item(Help_menu, QStringLiteral("about_menu"), QString::fromUtf8(about_menu_caption));
    bar->addMenu(Help_menu);

    // An action placed on the bar itself, with no menu under it: a click on the word triggers it
    // at once.
    Exit_menu = bar->addAction(QStringLiteral("Exit"));
    Exit_menu->setObjectName(QStringLiteral("Exit_menu"));

    // Comes last because the menu and action members set in this function are null until the lines
    // above have run.
    connect_menus();
}

} // namespace corvanta
