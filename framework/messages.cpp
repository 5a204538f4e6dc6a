/*
 * Words the messages that follow a problem set and handles the keys that answer them. The praise
 * and retry messages are only opened here, so the caller must wait for a key and close them, while
 * the "Frankly" message does both itself. Wording depends on the number of right answers and on
 * the earlier failures at this level, and key hints come from the edition's manner.
 */
#include "framework/messages.h"

#include <array>
#include <string_view>

#include "platform/keys.h"

namespace drills {
namespace {

constexpr int phrases_per_group = 6;

/// From the best work to the worst.
constexpr std::array<std::array<std::string_view, phrases_per_group>, 5> praise_phrases{{
    {"Well done, ", "Very good, ", "Great, ", "Fantastic, ", "Wonderful, ", "Excellent, "},
    {"Good work, ", "Good job, ", "Keep it up, ", "You're coming along great, ", "You're on the right track, ",
     "Way to go, "},
    {"You're almost on the right track, ", "There's some work to be done here, ", "Let's take another look at these, ",
     "Your answers are not the same as mine, ", "You don't quite have it, ", "Your answers are different from mine, "},
    {"Let's roll up our sleeves, ", "Time to get down to business, ", "Let's get down to brass tacks, ",
     "Close, but no cigar, ", "Let's not mention the obvious, ", "Let's put on our thinking caps, "},
    {"You're having trouble with this concept, ", "We're not on the same wavelength, ",
     "We may have a communication problem, ", "Things seem to be getting out of hand, ", "Let's not give up hope, ",
     "We need to do some serious work here, "},
}};

// The group is the number of wrong answers, moved one further for a weak result after an earlier
// failure. One right of three gives group 2, or 3 after a failure; none right after a failure
// gives 4, the last group. `first_right` must be from 0 to 3, or `at` throws.
std::string draw_phrase(session& current, int first_right) {
    const int phrase = random_int(current.random, 0, phrases_per_group - 1);
    const bool weak_again = first_right < 2 && current.level_failures > 0;
    const int group = problems_per_set - first_right + (weak_again ? 1 : 0);
    return std::string(praise_phrases.at(static_cast<std::size_t>(group)).at(static_cast<std::size_t>(phrase)));
}

void show_message(session& current, const std::string& line_0, std::string_view line_1) {
    current.screens.open_message(message_kind::praise, {{1, 0, line_0}, {1, 1, std::string(line_1)}});
}

// Totals of 0 and 1 share the "Sorry" wording. `level_failures` must not yet include the present
// failure.
std::string retry_outcome(const std::string& name, int total_right, int level_failures) {
    if (total_right == 3) {
        return "It's much better now, " + name + "!";
    }
    if (total_right == 2) {
        return "It's better now, " + name + ". To see the solution press key F10.";
    }
    const std::string sorry = "Sorry about that, " + name + "! ";
    // The same test by which `play_level` gives the level up, so the two must change together or
    // the message would announce the wrong outcome.
    if (level_failures >= failures_forgiven) {
        return sorry + "I have to interrupt the session.";
    }
    return sorry + (level_failures == 0 ? "Let us solve one of your problems together."
                                        : "Let us solve another problem together.");
}

}  // namespace

void show_praise(session& current, int first_right) {
    const edition_manner manner = current.screens.manner();
    // Each phrase ends in a comma and a blank, so the name can follow directly, as in "Great,
    // Ann".
    const std::string address = draw_phrase(current, first_right) + current.student_name;
    current.screens.clear_status();
    if (first_right >= 2) {
        show_message(current, address + "!",
                     first_right == 3 ? manner.continue_after_praise : manner.solution_or_continue);
        return;
    }
    const std::string try_again = "Try these problems again.";
    const std::string in_one_line = address + ". " + try_again;
    // At a width of 73, "You don't quite have it, Ann. Try these problems again." has 55
    // characters and fits. "We need to do some serious work here, " with a name of ten characters
    // makes 75, so the request to try again moves to the second line, before the key hint.
    if (std::ssize(in_one_line) <= manner.message_width) {
        show_message(current, in_one_line, manner.retry_when_ready);
    } else {
        show_message(current, address + ".", try_again + " " + std::string(manner.retry_when_ready));
    }
}

void show_retry_outcome(session& current, int total_right) {
    const edition_manner manner = current.screens.manner();
    if (manner.retry_outcome_clears_status) {
        current.screens.clear_status();
    }
    // The key hint is the same for all outcomes; the offer of F10 after two right answers is part
    // of the first line.
    show_message(current, retry_outcome(current.student_name, total_right, current.level_failures),
                 manner.continue_after_retry);
}

void show_frankly_message(session& current) {
    current.screens.open_message(
        message_kind::frankly, {{2, 1, "Frankly, " + current.student_name + ", I am not satisfied with the work done,"},
                                {2, 3, "although you have corrected most of the problems."},
                                {2, 5, "Let us solve one of your problems together."},
                                {2, 7, "Press [Enter] key, please."}});
    // Esc does not lead to quitting here; it sounds the bell like other wrong keys.
    wait_for_key(current.screens, key_enter);
    current.screens.close_message();
}

void confirm_quit(session& current) {
    current.screens.status_confirm_quit();
    if (current.screens.get_key() == key_escape) {
        // Thrown rather than returned, so that it ends the session from however deep the question
        // was asked; `play_to_the_end` catches it.
        throw quit_confirmed{};
    }
}

void wait_for_key(edition& screens, int key) {
    // Apart from the right key, only an exception from `get_key`, such as `input_ended`, leaves
    // this loop.
    while (screens.get_key() != key) {
        screens.beep();
    }
}

}  // namespace drills
