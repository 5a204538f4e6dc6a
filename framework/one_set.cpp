/*
 * Runs one problem set, from drawing its problems to computing its result. The `session` that the
 * functions pass along holds the shared state: the problems, the chosen slots and the screens.
 * Marks, corrections and the result all come from comparing chosen slots with correct ones, so a
 * count means something only after all three problems have been answered. With fewer than two
 * right, the wrong problems are posed again and the new choices overwrite the old.
 */
#include "framework/one_set.h"

#include "framework/messages.h"
#include "framework/scoring.h"
#include "platform/keys.h"

namespace drills {
namespace {

int count_right(const session& current) {
    int right = 0;
    for (int i = 0; i < problems_per_set; ++i) {
        right += current.is_right(i) ? 1 : 0;
    }
    return right;
}

void show_problem_set(session& current) {
    edition& screens = current.screens;
    // A copy, so that the set number is added to this heading alone and the topic's own
    // instruction lines stay unchanged.
    screen_lines heading = current.subject.layout.instruction[current.level];
    heading.push_back({32, 1, "Problem Set #" + std::to_string(current.problem_set_number)});
    screens.open_problem_screen(current.level, heading, current.problems);
    screens.status_when_ready();
    // Enter ends this loop. A confirmed quit leaves it as an exception; a declined one comes back
    // here, so the status line is written again.
    for (int key = screens.get_key(); key != key_enter; key = screens.get_key()) {
        if (key == key_escape) {
            confirm_quit(current);
            screens.status_when_ready();
        } else if (key == key_f1) {
            screens.show_help_window(current.level);
            screens.status_when_ready();
        } else {
            screens.beep();
        }
    }
}

int select_slot(session& current) {
    edition& screens = current.screens;
    int slot = 0;
    for (int key = screens.get_key(); key != key_enter; key = screens.get_key()) {
        if (key == key_up || key == key_down) {
            // Moving up adds 3 instead of subtracting 1, which keeps the left side of `%` from
            // going negative: up from slot 0 gives 3 % 4 = 3, and down from slot 3 gives 4 % 4 =
            // 0.
            const int next = (slot + (key == key_down ? 1 : choices_per_problem - 1)) % choices_per_problem;
            screens.move_selection_bar(current.level, slot, next);
            slot = next;
        } else if (key == key_f1) {
            screens.show_help_window(current.level);
            screens.status_arrow_keys();
        } else if (key == key_escape) {
            confirm_quit(current);
            screens.manner().arrow_keys_after_declined_quit ? screens.status_arrow_keys() : screens.status_when_ready();
        } else {
            screens.beep();
        }
    }
    return slot;
}

void choose_answer(session& current, int i) {
    const posed_problem& posed = current.problem_at(i);
    current.screens.open_choice_window(current.level, i, " Solutions for" + problem_caption(i), posed);
    current.chosen_at(i) = select_slot(current);
    current.screens.close_choice_window();
    current.screens.write_chosen_answer(current.level, i, posed.choice(current.chosen_at(i)));
}

void show_right_wrong_marks(session& current) {
    for (int i = 0; i < problems_per_set; ++i) {
        current.screens.write_mark(i, current.is_right(i) ? "right" : "wrong");
    }
}

void show_correct_answers(session& current) {
    const int wrong = problems_per_set - count_right(current);
    if (wrong > 0) {
        current.screens.write_label({52, 2, wrong == 1 ? "Correct answer:" : "Correct answers:"});
    }
    for (int i = 0; i < problems_per_set; ++i) {
        if (!current.is_right(i)) {
            current.screens.write_correct_answer(current.level, i, current.problem_at(i).right());
        }
    }
}

void praise_and_correct(session& current, int first_right) {
    if (current.screens.manner().correct_answer_before_praise) {
        show_correct_answers(current);
        show_praise(current, first_right);
    } else {
        show_praise(current, first_right);
        show_correct_answers(current);
    }
}

void first_try_prompt(session& current) {
    edition& screens = current.screens;
    for (bool message_open = true; message_open;) {
        const int key = screens.get_key();
        if (key == key_enter) {
            screens.close_message();
            message_open = false;
        } else if (key == key_escape) {
            // The result tells whether the message is still open; if it is not, the loop ends
            // without closing it again.
            message_open = screens.interrupt_message([&] { confirm_quit(current); });
        } else if (key == key_f1) {
            message_open = screens.interrupt_message([&] { screens.show_help_window(current.level); });
        } else {
            screens.beep();
        }
    }
}

// Tests each problem once, just before its turn, so a second wrong answer is not asked for a third
// time. All marks are written again at the end because those of the retried problems were erased.
void retry_wrong_problems(session& current) {
    current.screens.status_arrow_keys();
    for (int i = 0; i < problems_per_set; ++i) {
        if (!current.is_right(i)) {
            current.screens.erase_answer_and_mark(i);
            choose_answer(current, i);
        }
    }
    show_correct_answers(current);
    show_right_wrong_marks(current);
    show_retry_outcome(current, count_right(current));
}

void closing_prompt(session& current) {
    edition& screens = current.screens;
    for (bool message_open = true; message_open;) {
        const int key = screens.get_key();
        if (key == key_enter) {
            screens.close_message();
            message_open = false;
        } else if (key == key_f10 && count_right(current) == problems_per_set - 1) {
            // Reached only when exactly one problem is still wrong, after any retry, so that
            // `solve_one_together` has a single problem to explain. Otherwise F10 just beeps.
            screens.close_message();
            message_open = false;
            screens.erase_problem_screen();
            solve_one_together(current);
        } else if (key == key_escape) {
            message_open = screens.interrupt_message([&] { confirm_quit(current); });
        } else {
            screens.beep();
        }
    }
}

}  // namespace

int run_problem_set(session& current) {
    // Has to come before the drawing. Each set seeds the generator afresh from the clock, so no
    // random state carries over from the set before.
    seed_random(current.random, current.clock());
    current.problems = current.subject.build_problem_set(current.level, current.random);
    show_problem_set(current);

    current.screens.status_arrow_keys();
    for (int i = 0; i < problems_per_set; ++i) {
        choose_answer(current, i);
    }
    show_right_wrong_marks(current);

    // Taken before the retry, which overwrites the wrong choices. With 1 right at first and 3
    // after the retry, the result is set_result_of(1, 2) = 4 - 2 = 2; without a retry the second
    // argument is 0.
    const int first_right = count_right(current);
    if (first_right >= 2) {
        praise_and_correct(current, first_right);
    } else {
        show_praise(current, first_right);
        first_try_prompt(current);
        retry_wrong_problems(current);
    }
    closing_prompt(current);
    current.screens.leave_problem_screen();
    return set_result_of(first_right, count_right(current) - first_right);
}

void solve_one_together(session& current) {
    int wrong_problem = 0;
    // The last index is not tested, so the search stops at 2 at the latest and the index stays
    // valid even when every answer is right.
    while (wrong_problem < problems_per_set - 1 && current.is_right(wrong_problem)) {
        ++wrong_problem;
    }
    current.screens.show_solution(current.level, wrong_problem, current.problem_at(wrong_problem));
}

}  // namespace drills
