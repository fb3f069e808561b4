"""Unit 9: Kümeler, Sayma ve Olasılık."""
from fractions import Fraction as F
from itertools import combinations, permutations, product
from math import comb, factorial

from model import Draft
from turkish import MINUS, num, two_people

M = MINUS
DAYS = ["pazartesi", "salı", "çarşamba", "perşembe", "cuma", "cumartesi", "pazar"]


def set_text(values):
    return "{" + ", ".join(num(v) for v in sorted(values)) + "}" if values else "∅"


def sets(rng):
    kind = rng.randrange(4)
    if kind == 0:
        while True:
            a = set(rng.sample(range(1, 13), rng.randint(4, 7)))
            b = set(rng.sample(range(1, 13), rng.randint(4, 7)))
            if 1 <= len(a & b) <= 3 and a != b and len(a - b) >= 2:
                break
        op, result = rng.choice([("A ∩ B", a & b), ("A − B", a - b), ("B − A", b - a)])
        if not result:
            return sets(rng)
        others = [a & b, a - b, b - a, a | b, a ^ b, (a & b) | {max(a | b) + 1}]
        return Draft(f"A = {set_text(a)}[br]B = {set_text(b)}[br]olduğuna göre, {op} kümesi aşağıdakilerden hangisidir?",
                     set_text(result), [set_text(o) for o in others if o != result], fmt=str, nearby=False)
    if kind == 1:
        sa, sb = rng.randint(6, 25), rng.randint(6, 25)
        both = rng.randint(1, min(sa, sb) - 1)
        return Draft(f"s(A) = {sa}, s(B) = {sb} ve s(A ∩ B) = {both}[br]olduğuna göre, s(A ∪ B) kaçtır?", sa + sb - both,
                     [sa + sb, sa + sb - 2 * both, sa + sb + both, sa - both + sb - both + 1], positive=True)
    if kind == 2:
        en, de = rng.randint(8, 25), rng.randint(6, 20)
        both = rng.randint(2, min(en, de) - 2)
        none = rng.randint(1, 9)
        total = en + de - both + none
        return Draft(f"Bir sınıfta İngilizce bilen {en}, Almanca bilen {de} öğrenci vardır. Bu öğrencilerden {both} "
                     f"tanesi her iki dili de bilmektedir. Sınıfta bu iki dilden hiçbirini bilmeyen {none} öğrenci "
                     f"olduğuna göre, sınıf mevcudu kaçtır?", total,
                     [en + de + none, en + de - both, total - none + both, total + both], positive=True)
    n = rng.randint(3, 7)
    kind2 = rng.randrange(3)
    if kind2 == 0:
        return Draft(f"{n} elemanlı bir kümenin alt küme sayısı kaçtır?", 2 ** n, [2 * n, n * n, 2 ** n - 1, 2 ** (n + 1)],
                     positive=True)
    if kind2 == 1:
        return Draft(f"{n} elemanlı bir kümenin öz alt küme sayısı kaçtır?", 2 ** n - 1, [2 ** n, 2 ** n - 2, 2 * n, n * n],
                     positive=True)
    k = rng.randint(2, n - 1)
    count = sum(comb(n, j) for j in range(k, n + 1))
    return Draft(f"{n} elemanlı bir kümenin [b]en az[/b] {k} elemanlı alt kümelerinin sayısı kaçtır?", count,
                 [comb(n, k), 2 ** n - count, count - 1, count + 1, 2 ** n], positive=True)


def operations(rng):
    kind = rng.randrange(4)
    if kind == 0:
        p, q = rng.randint(1, 4), rng.randint(1, 4)
        a, b = rng.randint(-4, 5), rng.randint(-4, 5)
        correct = p * a - q * b + a * b
        bt = f"({num(b)})" if b < 0 else num(b)
        return Draft(f"a ∆ b = {'' if p == 1 else p}a {M} {'' if q == 1 else q}b + a · b[br]işlemine göre "
                     f"{num(a)} ∆ {bt} kaçtır?", correct,
                     [p * b - q * a + a * b, p * a + q * b + a * b, p * a - q * b - a * b, correct + 1])
    if kind == 1:
        k = rng.randint(1, 4)
        a, b, c = rng.randint(1, 4), rng.randint(0, 3), rng.randint(1, 5)
        op = lambda x, y: x * x - k * y
        inner = op(a, b)
        correct = op(inner, c)
        return Draft(f"x ∗ y = x² {M} {'' if k == 1 else k}y[br]işlemine göre ({a} ∗ {b}) ∗ {c} kaçtır?", correct,
                     [op(a, op(b, c)), inner, op(inner, c) + k * c * 2, inner * inner + k * c], )
    if kind == 2:
        today = rng.randrange(7)
        days = rng.randint(20, 400)
        target = DAYS[(today + days) % 7]
        return Draft(f"Bugün günlerden {DAYS[today]} olduğuna göre, {days} gün sonra hangi gün olur?", target.capitalize(),
                     [DAYS[(today + days + k) % 7].capitalize() for k in (1, -1, 2, -2, 3, -3)],
                     fmt=str, nearby=False)
    start = rng.randint(0, 23)
    hours = rng.randint(25, 200)
    end = (start + hours) % 24
    clock = lambda h: f"{h:02d}.00"
    return Draft(f"Saat {clock(start)} iken {hours} saat sonra saat kaç olur?", clock(end),
                 [clock((end + 1) % 24), clock((start + hours % 12) % 24), clock((end + 12) % 24), clock((end - 2) % 24),
                  clock((end - 1) % 24), clock((end + 2) % 24)],
                 fmt=str, nearby=False)


def counting(rng):
    kind = rng.randrange(3)
    if kind == 0:
        a, b, c = rng.randint(2, 7), rng.randint(2, 6), rng.randint(2, 5)
        return Draft(f"{a} farklı gömleği, {b} farklı pantolonu ve {c} farklı ayakkabısı olan bir kişi bir gömlek, bir "
                     f"pantolon ve bir ayakkabıyı kaç farklı biçimde seçerek giyinebilir?", a * b * c,
                     [a + b + c, a * b + c, a * b * c * 2, a * b + b * c + a * c], positive=True)
    if kind == 1:
        digits = sorted(rng.sample(range(0, 10), rng.randint(4, 6)))
        cond_word, cond = rng.choice([("", lambda n: True), ("çift ", lambda n: n % 2 == 0), ("tek ", lambda n: n % 2 == 1)])
        numbers = {int("".join(map(str, p))) for p in permutations(digits, 3) if p[0] != 0 and cond(int("".join(map(str, p))))}
        if not numbers:
            return counting(rng)
        naive = len(digits) * (len(digits) - 1) * (len(digits) - 2)
        return Draft(f"{set_text(digits)} kümesinin elemanları kullanılarak rakamları birbirinden farklı üç basamaklı kaç "
                     f"{cond_word}sayı yazılabilir?", len(numbers), [naive, naive // 2, len(numbers) + 4, len(digits) ** 3],
                     positive=True)
    routes = [rng.randint(2, 5) for _ in range(2)]
    return Draft(f"A şehrinden B şehrine {routes[0]} farklı yol, B şehrinden C şehrine {routes[1]} farklı yol vardır.[br]"
                 f"A şehrinden B üzerinden C şehrine gidip, gidişte kullandığı yolları kullanmadan yine B üzerinden A "
                 f"şehrine dönmek isteyen biri kaç farklı biçimde gidip dönebilir?",
                 routes[0] * routes[1] * (routes[0] - 1) * (routes[1] - 1),
                 [(routes[0] * routes[1]) ** 2, routes[0] * routes[1], 2 * routes[0] * routes[1],
                  routes[0] * routes[1] * (routes[0] * routes[1] - 1)], positive=True)


WORDS = ["KALEM", "ELMA", "KİTAP", "DEFTER", "ANKARA", "OKUL", "SİLGİ", "BAHÇE", "ÇİÇEK", "KARAR", "MASA", "TABLO",
         "KAVUN", "ÖDEV", "DENİZ", "SEVGİ", "ELİF", "KEKİK"]


def perm_comb(rng):
    kind = rng.randrange(4)
    if kind == 0:
        n = rng.randint(4, 7)
        return Draft(f"{n} kişi yan yana dizilmiş {n} sandalyeye kaç farklı biçimde oturabilir?", factorial(n),
                     [n * n, factorial(n - 1), factorial(n) // 2, 2 ** n], positive=True)
    if kind == 1:
        n, k = rng.randint(6, 12), rng.randint(2, 4)
        return Draft(f"{n} kişilik bir gruptan {k} kişilik bir komisyon kaç farklı biçimde seçilebilir?", comb(n, k),
                     [factorial(n) // factorial(n - k), comb(n, k - 1), comb(n, k) + n, n * k], positive=True)
    if kind == 2:
        g, b = rng.randint(3, 7), rng.randint(3, 7)
        pg, pb = rng.randint(1, 3), rng.randint(1, 3)
        if pg > g or pb > b:
            return perm_comb(rng)
        correct = comb(g, pg) * comb(b, pb)
        return Draft(f"{g} kız ve {b} erkek öğrenci arasından {pg} kız ve {pb} erkek öğrenci kaç farklı biçimde seçilebilir?",
                     correct, [comb(g, pg) + comb(b, pb), comb(g + b, pg + pb), correct * 2, g * b], positive=True)
    word = rng.choice(WORDS)
    count = len(set(permutations(word)))
    return Draft(f"{word} kelimesinin harfleri kullanılarak anlamlı ya da anlamsız {len(word)} harfli kaç farklı kelime "
                 f"yazılabilir?", count, [factorial(len(word)), count * 2 if count * 2 != factorial(len(word)) else count + 6,
                                          factorial(len(word) - 1), len(word) ** 2], positive=True)


def probability(rng):
    kind = rng.randrange(4)
    if kind == 0:
        red, blue, green = rng.randint(1, 8), rng.randint(1, 8), rng.randint(0, 6)
        colour, count = rng.choice([("kırmızı", red), ("mavi", blue)])
        total = red + blue + green
        balls = [f"{red} kırmızı", f"{blue} mavi"] + ([f"{green} yeşil"] if green else [])
        listed = ", ".join(balls[:-1]) + " ve " + balls[-1]
        return Draft(f"Bir torbada {listed} top vardır.[br]Torbadan rastgele çekilen bir topun {colour} olma olasılığı "
                     f"kaçtır?", F(count, total),
                     [F(count, total - count) if total != count * 2 else F(1, 3), F(1, 2) if F(count, total) != F(1, 2) else F(1, 3),
                      F(total - count, total), F(count, total + 1), F(1, total)], positive=True)
    if kind == 1:
        target = rng.randint(3, 11)
        word, pred = rng.choice([("", lambda s: s == target), ("en az ", lambda s: s >= target),
                                 ("en çok ", lambda s: s <= target)])
        hits = sum(1 for a, b in product(range(1, 7), repeat=2) if pred(a + b))
        if hits in (0, 36):
            return probability(rng)
        bold = f"[b]{word.strip()}[/b] " if word else ""
        return Draft(f"İki zar birlikte atılıyor.[br]Üst yüze gelen sayıların toplamının {bold}{target} olma olasılığı kaçtır?",
                     F(hits, 36), [F(hits, 12) if hits < 12 else F(hits - 1, 36), F(hits + 1, 36), F(1, 6), F(36 - hits, 36),
                                   F(hits, 11)], positive=True)
    if kind == 2:
        n = rng.randint(2, 4)
        k = rng.randint(1, n)
        word, pred = rng.choice([("en az", lambda c: c >= k), ("tam", lambda c: c == k)])
        hits = sum(1 for seq in product("YT", repeat=n) if pred(seq.count("Y")))
        total = 2 ** n
        return Draft(f"Hilesiz bir madeni para {n} kez atılıyor.[br]Buna göre [b]{word}[/b] {k} kez yazı gelme olasılığı "
                     f"kaçtır?", F(hits, total),
                     [F(k, n), F(1, total), F(hits + 1, total), F(total - hits, total) if hits * 2 != total else F(1, 4),
                      F(hits, total * 2)], positive=True)
    n = rng.randint(5, 9)
    chosen = rng.randint(2, 3)
    both = F(comb(n - 2, chosen - 2), comb(n, chosen))
    (a, a_gen, _, _), (b, b_gen, _, _) = two_people(rng)
    return Draft(f"{a} ve {b}, {n} kişilik bir grubun üyeleridir. Bu gruptan rastgele {chosen} kişi seçiliyor.[br]"
                 f"Seçilenler arasında hem {a_gen} hem de {b_gen} bulunma olasılığı kaçtır?", both, [F(chosen, n), F(1, n), F(2, n), F(1, comb(n, chosen)), both * 2], positive=True)


UNIT = {
    "no": 9,
    "name": "Kümeler, Sayma ve Olasılık",
    "topics": [
        ("Kümeler", sets),
        ("İşlem ve Modüler Aritmetik", operations),
        ("Sayma Yöntemleri", counting),
        ("Permütasyon ve Kombinasyon", perm_comb),
        ("Olasılık", probability),
    ],
}
