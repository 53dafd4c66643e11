"""Tests of the key moves: the keyed option keeps its text, explanations follow the letters,
and questions whose letters are named elsewhere stay where they are."""
import random
import unittest

from balance_keys import lopsided, movable, pattern, rebalance, swap


def question(key, link='', **options):
    r = {'Q': 'Pick _', 'A': 'apple', 'B': 'banana', 'C': 'cherry', 'D': 'date', 'R': key, 'Link': link}
    r.update(options)
    return r


class SwapTest(unittest.TestCase):
    def test_the_keyed_option_moves_with_its_text_and_the_explanation_follows(self):
        r = question('B', 'banana 香蕉，(B) 正確；(D) 錯，(A)(C) 文中沒有提到。')
        swap(r, 'D')
        self.assertEqual((r['R'], r['D'], r['B']), ('D', 'banana', 'date'))
        self.assertEqual(r['Link'], 'banana 香蕉，(D) 正確；(B) 錯，(A)(C) 文中沒有提到。')

    def test_letters_listed_together_stay_in_letter_order(self):
        r = question('A', '(A) 正確；(C)(D) 錯。')
        swap(r, 'D')
        self.assertEqual(r['Link'], '(D) 正確；(A)(C) 錯。')

    def test_an_english_article_in_brackets_is_no_option(self):
        r = question('A', '原句（A shadow forms when light is blocked）。')
        swap(r, 'C')
        self.assertEqual(r['Link'], '原句（A shadow forms when light is blocked）。')


class MovableTest(unittest.TestCase):
    def test_which_questions_may_move(self):
        cases = [
            (question('A', 'apple 蘋果。(B)(C)(D) 都不合。'), True),
            (question('A', 'separate A from B 把兩者分開。'), True),
            (question('A', 'separate A from B 把 A 與 B 分開。'), False),  # a bare letter in the gloss: kept, to be safe
            (question('A', 'B 接著說要幫忙，所以 A 道謝。'), False),  # the speakers of a dialogue
            (question('A', 'A、B 都不對。'), False),
            (question('A', '', A='5 m', B='15 m', C='50 m', D='150 m'), False),  # options in an order of their own
            (question('A', '', E='elderberry'), False),
            (question('AC', ''), False),
        ]
        for r, expected in cases:
            self.assertEqual(movable(r), expected, r)


class RulesTest(unittest.TestCase):
    def test_patterns_and_balance_match_the_checker(self):
        for keys, expected in [('CABBBBDA', True), ('ABCDBDAC', True), ('BADCBA', True), ('CBACDBACDBA', True),
                               ('AABAABAA', True), ('BDACCABD', False), ('ABBBCDDDAC', False)]:
            self.assertEqual(pattern(keys), expected, keys)
        self.assertTrue(lopsided('AAAABCDB'))
        self.assertTrue(lopsided('ABDABDABDA'))
        self.assertFalse(lopsided('AAAAABC'))

    def test_a_patterned_paper_comes_out_clean_with_every_key_on_its_text(self):
        paper = [question('ABCD'[i % 4]) for i in range(24)]
        answers = [r[r['R']] for r in paper]
        before, after = rebalance(paper, set(), random.Random(3), gap_fill=False)
        self.assertEqual(before, 'ABCD' * 6)
        self.assertFalse(pattern(after) or lopsided(after, tight=True))
        self.assertEqual([r[r['R']] for r in paper], answers)
        self.assertEqual(''.join(r['R'] for r in paper), after)


if __name__ == '__main__':
    unittest.main()
