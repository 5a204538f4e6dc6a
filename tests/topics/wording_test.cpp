// The every-seed test proves the mathematics. This one pins the words and places of a worked solution of each shape.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "topics/catalogue.h"

namespace drills {
namespace {

struct worked_example {
    // The name by which `topic_of` finds the topic; it also labels a failure.
    std::string program;
    int level;
    /// Found by its text among all seeds.
    std::string problem_text;
    /// "line_type,column,line,text" for each line up to the pointer to the textbook.
    std::vector<std::string> steps;
};

// In these texts a pair of carets encloses an exponent, as in 5^2^ = 25. Between two root marks
// stand the index and then the radicand, so √225√ is the square root of 25 and √3-24√ the cube
// root of -24. A fraction stands between dollar signs: $7$3 - √25√$ is 7 over 3 - √5. When a topic
// changes its wording or moves a line, the rows here must change with it; when it poses other
// problems, an example may have to be replaced by one that some odd seed still poses.
const std::vector<worked_example> examples{
    {"complex_numbers",
     2,
     "(-2 - 6i)·(4 + 4i)",
     {"0,5,1,Multiplying as binomials:", "0,10,3,(-2 - 6i)·(4 + 4i)  =  -8 - 24i - 8i - 24i²",
      "0,7,5,=  -8 - 24i - 8i + 24", "0,35,5, remember:  i² = -1 ", "0,7,7,=  16 - 32i "}},
    {"complex_numbers",
     3,
     "(6 - 2i)÷(-7 - 4i)",
     {"0,8,2, 6 - 2i", "0,8,3,───────", "0,25,3, writing the division as a fraction ", "0,8,4,-7 - 4i",
      "0,8,7,( 6 - 2i)·(-7 + 4i)", "0,5,8,=  ───────────────────", "0,35,8, multiplying by the conjugate ",
      "0,8,9,(-7 - 4i)·(-7 + 4i)", "0,60,11,more...", "0,5,13,   -42 + 24i + 14i + 8", "0,5,14,=  ────────────────────",
      "0,35,14, multiplying ", "0,5,15,    49 - 28i + 28i + 16", "0,5,17,   -34 + 38i", "0,5,18,=  ─────────",
      "0,35,18, Answer:  (-34/65) + (38/65)i ", "0,5,19,       65"}},
    {"complex_quadratics",
     2,
     "(x - 5)² + 16 = 0",
     {"0,5,1,(x - 5)² = -16", "0,25,1, subtracting 16 from both sides ", "0,7,3,x - 5 = ±4i",
      "0,25,3, extracting the square root ", "0,7,5,x = 5 ± 4i", "0,25,5, adding 5 to both sides "}},
    {"complex_quadratics",
     3,
     "x² - 4x + 13 = 0",
     {"0,3,0,             ____________________", "0,3,1,        4 ± √( -4)² - 4·(1)·(13)",
      "0,3,2,x  =  ───────────────────────────", "0,39,2, applying the quadratic formula ",
      "0,3,3,                2·(1)", "0,6,4,          ____", "0,6,5,     4 ± √ -36       4 ±  6i",
      "0,6,6,=  ───────────  =  ─────────  =  2 ± 3i", "0,6,7,        2              2"}},
    {"quadratic_inequalities",
     1,
     "x² ≥ 144",
     {"0,5,1,Step 1.    x² - 144 ≥ 0",
      "0,5,3,Step 2. Solving quadratic equation x² - 144 = 0 by factoring:",
      "0,12,5,(x + 12)·(x - 12) = 0",
      "0,12,7,x + 12 = 0  or  x - 12 = 0",
      "0,12,9,x = -12, x = 12",
      "0,60,11,more...",
      "0,5,13,Step 3. Plot numbers -12 and 12 on a number line:",
      "0,5,15,─────────────┼──────────────o──────────────┼─────────────►",
      "0,17,16,-12",
      "0,33,16,0",
      "0,48,16,12",
      "0,5,18,Step 4. Testing numbers -13, 0, and 13:",
      "0,17,20,(-13)² - 144 = 25 > 0",
      "0,17,21,(0)² - 144 = -144 < 0",
      "0,17,22,(13)² - 144 = 25 > 0",
      "0,60,23,more...",
      "0,5,25,Step 5. Graph the solution set:",
      "0,5,27,▄▄▄▄▄▄▄▄▄▄▄▄▄▄──────────────o──────────────▄▄▄▄▄▄▄▄▄▄▄▄▄▄►",
      "0,17,28,-12",
      "0,33,28,0",
      "0,48,28,12",
      "0,5,30,Note, that endpoints belong to the solution set!",
      "0,5,33,Answer:  x ≤ -12  or  x ≥ 12",
      "0,60,35,end..."}},
    {"quadratic_inequalities",
     3,
     "x² - 4x + 13 < 0",
     {"0,5,2,The discriminant of equation x² - 4x + 13 = 0 is", "0,15,4,(-4)² - 4·(1)·(13) = -36",
      "0,5,6,Since the discriminant is a negative number, the quadratic",
      "0,5,8,equation does not have real solutions.", "0,60,11,more...",
      "0,5,13,Let us substitute number zero in the trinomial:", "0,15,15,(0)² - 4(0) + 13 = 13",
      "0,5,17,Since 13 is a positive number, there are no real solutions", "0,5,19,of the given inequality.",
      "0,5,21,Answer:  no solution", "0,60,23,more..."}},
    {"finding_roots", 2, "- √225√", {"1,5,3,√225√ = 5,  since  5^2^ = 25.", "1,5,5,Hence  - √225√ = -5."}},
    {"finding_roots", 3, "- √5-32√", {"1,5,3,- √5-32√ = -(-2) = 2,  since  (-2)^5^ = -32.", "1,5,5,"}},
    {"finding_roots",
     3,
     "√4-81√",
     {"1,5,3,√4-81√  is not a real number, since -81 is a negative", "1,5,5,number and 4 is an even number."}},
    {"rational_exponents", 1, "-(-32)^3/5^", {"1,5,3,-(-32)^3/5^ = -[(-32)^1/5^]^3^ = -(-2)^3^ = 8."}},
    {"rational_exponents",
     3,
     "(v^5/2^w^5/4^)^-7/4^",
     {"0,5,2,Applying the power rules:",
      "2,5,5,(v^5/2^w^5/4^)^-7/4^ = (v^5/2^)^-7/4^(w^5/4^)^-7/4^ = v^-35/8^w^-35/16^."}},
    {"simplifying_radicals",
     2,
     "√3250s^10^t^8^√",
     {"1,5,2,250s^10^t^8^ = 5^3^·2·s^10^·t^8^         factoring",
      "1,5,5,√3250s^10^t^8^√ = √3(5^3^s^9^t^6^)(2st^2^)√ = 5s^3^t^2^ √32st^2^√"}},
    {"simplifying_radicals",
     3,
     "£245£28£",
     {"2,7,3,£245£28£ = $√23^2^·5√$√22^2^·7√$ = $3√25√$2√27√$", "0,40,4,multiplying the numerator",
      "1,40,6,and denominator by √27√", "2,5,7,= $3·√25√·√27√$2·√27√·√27√$ = $3√235√$14$"}},
    {"adding_radicals",
     1,
     "√218√ + √275√",
     {"1,5,3,√218√ + √275√ = √23^2^·2√ + √25^2^·3√      simplifying radicals",
      "1,3,5,= 3√22√ + 5√23√     cannot be simplified further"}},
    {"adding_radicals",
     2,
     "√3-24√ + √3192√",
     {"1,5,3,√3-24√ + √3192√ = √3(-2)^3^·3√ + √3(4)^3^·3√      simplifying radicals",
      "1,3,5,= -2 √33√ + 4 √33√ = 2 √33√               combining like radicals"}},
    {"radical_products",
     1,
     "(3 - 4√27√)(3 + 4√27√)",
     {"1,7,1,(3 - 4√27√)(3 + 4√27√)", "0,30,2,difference of two squares", "1,5,3,= (3)^2^ - (4√27√)^2^",
      "1,5,5,= 9 - 112 = -103"}},
    {"radical_products",
     2,
     "$7$3 - √25√$",
     {"2,7,3,$7$3 - √25√$ =             multiplying by the conjugate",
      "2,5,7,= $7·(3 + √25√)$(3 - √25√)·(3 + √25√)$ = $21 + 7√25√$4$"}},
    {"radical_equations",
     1,
     "√2x + 3√ = -2",
     {"1,5,2,Since  √2x + 3√ represents the nonnegative (!) square root,",
      "0,5,4,the given equation has no real solutions.", "0,5,6,Answer:  no solution."}},
    {"radical_equations",
     2,
     "√2-2x + 21√ = x - 3",
     {"1,5,1,-2x + 21 = x^2^ - 6x + 9       squaring", "1,5,3,x^2^ - 4x - 12 = 0      simplifying",
      "0,5,5,(x - 6)(x + 2) = 0      factoring", "0,5,7,Hence  x = 6 or x = -2.",
      "0,5,9,Checking these numbers in the original equation:", "0,64,11,more...",
      "1,5,13,Check 6:  √2-12 + 21√ = 6 - 3     true!", "1,5,15,Check -2:  √24 + 21√ = -2 - 3     false!",
      "0,5,17,Answer:  { 6 }."}},
    {"integer_exponents",
     1,
     "$v^-9^v^5^$v^-6^$",
     {"2,10,3,$v^-9^v^5^$v^-6^$ =", "0,20,4,product rule", "2,8,6,= $v^-4^$v^-6^$ =", "0,20,7,quotient rule",
      "1,8,8,= v^2^"}},
    {"integer_exponents",
     2,
     "$(v^-2^)^-2^(v^-2^)^-3^$(v^2^)^-2^$",
     {"2,10,2,$(v^-2^)^-2^(v^-2^)^-3^$(v^2^)^-2^$ =      power rule", "2,10,5,= $v^4^v^6^$v^-4^$ =      product rule",
      "2,10,8,= $v^10^$v^-4^$  =  v^14^      quotient rule"}},
    {"adding_polynomials",
     2,
     "(6w^3^+2w^2^)-(-8w^4^-8w^2^+8)",
     {"1,5,1,(6w^3^+2w^2^)-(-8w^4^-8w^2^+8) =", "1,5,3,= 6w^3^+2w^2^+8w^4^+8w^2^-8         changing the signs",
      "1,5,5,= 8w^4^+6w^3^+(2w^2^+8w^2^)-8      combining like terms", "1,5,7,= 8w^4^+6w^3^+10w^2^-8"}},
    {"adding_polynomials",
     3,
     "(-3v^2^-3v)-[(-6v^2^-9)-(5v+8)]",
     {"1,5,1,(-3v^2^-3v)-[(-6v^2^-9)-(5v+8)] =", "1,5,3,= (-3v^2^-3v)-[-6v^2^-9-5v-8]",
      "0,40,4,removing grouping symbols", "1,5,5,= -3v^2^-3v+6v^2^+9+5v+8", "0,40,6,and combining like terms",
      "1,5,7,= 3v^2^+2v+17"}},
    {"multiplying_polynomials",
     1,
     "7v^2^(-4v^4^-6v^3^-9)",
     {"0,5,1,Applying the distributive property:", "1,10,3,7v^2^(-4v^4^-6v^3^-9) =",
      "1,10,5,= (7v^2^)(-4v^4^) + (7v^2^)(-6v^3^) + (7v^2^)(-9) =", "1,10,7,=  -28v^6^-42v^5^-63v^2^"}},
    {"multiplying_polynomials",
     2,
     "(5s + 8r)(4s - 6r)",
     {"0,5,1,Multiplying term times term:", "1,10,3,(5s + 8r)(4s - 6r) =", "1,10,5,= 20s^2^-30sr+32rs-48r^2^ =",
      "0,35,6,combining like terms (note, rs = sr)", "1,10,7,=  20s^2^+2sr-48r^2^"}},
    {"factoring_gcf",
     1,
     "49v^8^ and 42v^4^",
     {"1,5,1,The greatest common factor for 49 and 42 is 7.", "1,5,3,The least exponent on v is 4.",
      "0,5,5,Therefore, the greatest common factor for given", "1,5,7,monomials is 7v^4^."}},
    {"factoring_gcf",
     2,
     "36s^5^ - 54s^2^",
     {"1,5,1,The greatest common factor for 36s^5^ and 54s^2^ is 18s^2^.", "0,5,3,Using the distributive property",
      "1,10,5,36s^5^ - 54s^2^ = (18s^2^)(2s^3^) + (18s^2^)(-3) =", "1,10,7,= 18s^2^(2s^3^ - 3)"}},
    {"factoring_by_grouping",
     1,
     "s^2^ + 6s - 2s - 12",
     {"1,7,1,s^2^ + 6s - 2s - 12 =", "0,32,2,factoring each group (watch the signs!)",
      "0,5,3,= s(s + 6) - 2(s + 6) =", "0,32,4,factoring out the common factor", "0,5,5,= (s - 2)(s + 6)"}},
    {"factoring_by_grouping",
     3,
     "21xy - 6x - 7y + 2",
     {"1,4,1,21xy - 6x - 7y + 2 =", "0,32,2,factoring each group (note factor -1!)",
      "0,2,3,= 3x(7y - 2) - 1(7y - 2) =", "0,32,4,factoring out the common factor", "0,2,5,= (3x - 1)(7y - 2)"}},
};

// Writes each line in the form of the expected rows, so that a failure shows what to compare or
// copy. It serves solutions and help pages alike; a text without a "See also" line is taken to its
// end.
std::vector<std::string> steps_of(const line_list& solution) {
    std::vector<std::string> steps;
    for (const text_line_record& record : solution) {
        // Stops at the first such line, leaving out that line and everything after it, so an
        // example need not list them.
        if (record.text.starts_with("See also")) {
            break;
        }
        // The line type is written as its number, so reordering the values of that type would
        // change the rows. The text is turned into UTF-8 to match the literals in this file;
        // without that, roots, fraction bars and raised digits would never compare equal.
        steps.push_back(std::to_string(static_cast<int>(record.line_type)) + "," + std::to_string(record.column) + "," +
                        std::to_string(record.line) + "," + to_utf8(record.text));
    }
    return steps;
}

// Poses the problems of one level, seed after seed, until the wanted text turns up, then explains
// that problem. The first match wins, so a text posed by several seeds is explained as the lowest
// odd one has it. An example that turns up late, or not at all, costs the most time, since every
// set before it is built.
std::vector<std::string> steps_shown_for(const worked_example& example) {
    // Takes odd seeds only, so a problem that just the even seeds pose counts as not found.
    for (int seed = 1; seed <= last_seed; seed += 2) {
        for (const posed_problem& posed : problem_set_of(topic_of(example.program), example.level, seed)) {
            // The whole text must agree, down to the blanks: "s^2^ + 6s - 2s - 12" would not be
            // found if written without them.
            if (to_utf8(posed.problem_text) == example.problem_text) {
                return steps_of(posed.explain(posed));
            }
        }
    }
    // A row that no example lists, so the comparison fails and prints the reason in place of the
    // steps.
    return {"no seed poses this problem"};
}

// Compares whole lists, so a missing, added or reordered line fails as well as a changed word. The
// expectation does not stop the loop, and one run reports every example that differs.
TEST(worked_solutions, read_as_they_should) {
    for (const worked_example& example : examples) {
        EXPECT_EQ(steps_shown_for(example), example.steps) << example.program << ": " << example.problem_text;
    }
}

// A power equal to the index can still be taken out: in the cube root of 250s^10^t^8^ the factor
// 5^3^ comes out as 5, and s^10^ leaves only s inside. The rule must therefore say "greater than
// or equal to", not just "greater than".
TEST(help_pages, allow_no_power_equal_to_the_index_under_a_simplified_radical) {
    for (const int level : {1, 2}) {
        EXPECT_THAT(steps_of(topic_of("simplifying_radicals").help_pages[level]),
                    testing::Contains("0,1,7,   greater than or equal to index."));
    }
}

}  // namespace
}  // namespace drills
