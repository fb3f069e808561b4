"""Unit 2: Bölme ve Bölünebilme."""
import re
from math import gcd

from families import family
from kit import factor_text, factorize, listed
from model import Draft
from statements import statement_draft
from turkish import MINUS, PEOPLE, ek, num, sup

M = MINUS


def is_prime(n):
    return n >= 2 and all(n % k for k in range(2, int(n ** 0.5) + 1))


def divisors(n):
    return [d for d in range(1, n + 1) if n % d == 0]


DAYS = ["pazartesi", "salı", "çarşamba", "perşembe", "cuma", "cumartesi", "pazar"]
COLOURS = ["kırmızı", "sarı", "yeşil", "mavi", "mor"]
DIVISIBILITY_RULES = {4: "son iki basamağı 4'ün katı olmalıdır", 6: "hem 2'ye hem 3'e bölünmelidir",
                      8: "son üç basamağı 8'in katı olmalıdır", 9: "rakamları toplamı 9'un katı olmalıdır",
                      11: "sağdan başlayarak rakamları +, −, + işaretleriyle toplanınca 11'in katı çıkmalıdır",
                      12: "hem 3'e hem 4'e bölünmelidir", 15: "hem 3'e hem 5'e bölünmelidir"}


def digit_sum_steps(x, y, d, values):
    """The digit-sum rule of 3 or 9 on xAy and the digits A it allows."""
    return [f"{ek(d, 'e')} bölünebilme için {x} + A + {y} = {x + y} + A toplamı {ek(d, 'in')} katı olmalıdır.",
            f"A = {listed(values)} olabilir."]


# 2.1 Bölme ve Kalan --------------------------------------------------------------

@family(1, 2)
def dividend(rng, v):
    if v == 0:
        b, q = rng.randint(6, 19), rng.randint(7, 30)
        r = rng.randint(1, b - 1)
        a = b * q + r
        return Draft(f"Bir A doğal sayısı {ek(b, 'e')} bölündüğünde bölüm {q}, kalan {ek(r, 'dir')}.[br]Buna göre A kaçtır?",
                     a, {"remainder_subtracted": b * q - r, "remainder_in_product": b * (q + r), "remainder_forgotten": b * q,
                         "roles_swapped": b * r + q}, positive=True, params={"b": b, "q": q, "r": r},
                     steps=["Bölünen = bölen · bölüm + kalan.", f"A = {b} · {q} + {r} = {a}."])
    b, a = rng.randint(7, 25), rng.randint(150, 999)
    return Draft(f"{ek(a, 'in')} {ek(b, 'e')} bölümünden kalan kaçtır?", a % b,
                 {"quotient_given": a // b, "complement": b - a % b, "last_digit": a % 10, "one_quotient_less": a % b + b},
                 params={"a": a, "b": b},
                 steps=[f"{a} içinde {b}, {a // b} kez vardır: {b} · {a // b} = {b * (a // b)}.",
                        f"Kalan: {a} {M} {b * (a // b)} = {a % b}."])


@family(2, 2)
def remainder_shift(rng, v):
    b = rng.randint(5, 13)
    r = rng.randint(2, b - 1)
    if v == 0:
        c = rng.randint(3, 9)
        return Draft(f"Bir doğal sayının {ek(b, 'e')} bölümünden kalan {ek(r, 'dir')}.[br]Bu sayının {c} katının "
                     f"{ek(b, 'e')} bölümünden kalan kaçtır?", c * r % b,
                     {"not_reduced": c * r, "remainder_kept": r, "added_instead": (c + r) % b,
                      "quotient_of_product": c * r // b}, params={"b": b, "r": r, "c": c, "op": "mul"},
                     steps=[f"Sayı {b}k + {r} biçimindedir; {c} katı {c * b}k + {c * r} olur.",
                            f"{c * b}k kalansız bölünür; {c * r} = {b} · {c * r // b} + {c * r % b}, kalan {c * r % b}."])
    k = rng.randint(b + 1, 3 * b)
    return Draft(f"A doğal sayısının {ek(b, 'e')} bölümünden kalan {ek(r, 'dir')}.[br]A + {ek(k, 'in')} {ek(b, 'e')} "
                 f"bölümünden kalan kaçtır?", (r + k) % b,
                 {"not_reduced": r + k, "quotient_taken": (r + k) // b, "added_only": k % b,
                  "remainder_kept": r}, params={"b": b, "r": r, "c": k, "op": "add"},
                 steps=[f"A = {b}k + {r} ise A + {k} = {b}k + {r + k} olur.",
                        f"{r + k} = {b} · {(r + k) // b} + {(r + k) % b}; kalan {(r + k) % b}."])


@family(1, 2)
def largest_dividend(rng, v):
    b, q = rng.randint(6, 15), rng.randint(5, 20)
    if v == 0:
        return Draft(f"Bir doğal sayı {ek(b, 'e')} bölündüğünde bölüm {q} oluyor.[br]Bu sayının "
                     f"alabileceği en büyük değer kaçtır?", b * q + b - 1,
                     {"remainder_equal_divisor": b * q + b, "no_remainder": b * q, "smallest_value": b * q,
                      "quotient_plus_divisor": b + q, "quotient_as_bound": b * q + q - 1}, params={"b": b, "q": q, "ask": "max"},
                     steps=[f"Kalan bölenden küçük olmalıdır; en büyük kalan {ek(b - 1, 'dir')}.",
                            f"Sayı = {b} · {q} + {b - 1} = {b * q + b - 1}."])
    return Draft(f"Bir doğal sayı {ek(b, 'e')} bölündüğünde bölüm {q} oluyor.[br]Bu sayının alabileceği kaç farklı "
                 f"değer vardır?", b, {"zero_forgotten": b - 1, "divisor_included": b + 1, "quotient": q,
                                       "product": b * q}, params={"b": b, "q": q, "ask": "count"},
                 steps=[f"Kalan 0, 1, ..., {b - 1} olabilir; her kalan başka bir sayı verir.",
                        f"Sayılar {b * q}'den {b * q + b - 1}'e kadardır; farklı değer sayısı {b}."
                        .replace(f"{b * q}'den", ek(b * q, 'den')).replace(f"{b * q + b - 1}'e", ek(b * q + b - 1, 'e'))])


@family(2, 2)
def unknown_divisor(rng, v):
    q, r = rng.randint(3, 12), rng.randint(1, 8)
    b = rng.randint(r + 1, r + 15)
    a = b * q + r
    if v == 0:
        return Draft(f"{a} sayısı bir B doğal sayısına bölündüğünde bölüm {q}, kalan {ek(r, 'dir')}.[br]Buna göre B kaçtır?",
                     b, {"remainder_added": (a + r) // q, "no_remainder": a // q, "quotient_times": a - q * r,
                         "remainder_as_divisor": a // (q + r)}, positive=True, params={"a": a, "q": q, "r": r},
                     steps=[f"{a} = B · {q} + {r} ise B · {q} = {a} {M} {r} = {a - r}.",
                            f"Kalan bölenden küçük olmalıdır; B = {a - r} : {q} = {b}."])
    good = [d for d in divisors(a - r) if d > r]
    return Draft(f"{a} sayısı bir B doğal sayısına bölündüğünde kalan {ek(r, 'dir')}.[br]B'nin alabileceği kaç farklı "
                 f"değer vardır?", len(good),
                 {"small_divisors_kept": len(divisors(a - r)), "divisors_of_dividend": len(divisors(a)),
                  "one_too_many": len(good) + 1, "equal_dropped": len([d for d in divisors(a - r) if d > r + 1])},
                 positive=True, params={"a": a, "r": r},
                 steps=[f"B, {a} {M} {r} = {a - r} sayısını tam bölmeli ve kalandan ({r}) büyük olmalıdır.",
                        f"{ek(a - r, 'in')} bölenleri: {listed(divisors(a - r))}.",
                        f"{ek(r, 'den')} büyük olanlar: {listed(good)}; sayıları {len(good)}."])


@family(2, 2)
def two_remainders(rng, v):
    d = rng.randint(6, 13)
    x, y = rng.sample(range(2, d), 2)
    if v == 0:
        return Draft(f"A sayısının {ek(d, 'e')} bölümünden kalan {x}, B sayısının {ek(d, 'e')} bölümünden kalan "
                     f"{ek(y, 'dir')}.[br]A · B çarpımının {ek(d, 'e')} bölümünden kalan kaçtır?", x * y % d,
                     {"not_reduced": x * y, "added_instead": (x + y) % d, "quotient_taken": x * y // d,
                      "first_only": x}, params={"d": d, "x": x, "y": y, "form": "x*y"},
                     steps=[f"A = {d}k + {x}, B = {d}m + {y} yazılırsa A · B'nin kalanı {x} · {y} = {x * y} sayısının kalanıdır.",
                            f"{x * y} = {d} · {x * y // d} + {x * y % d}; kalan {x * y % d}."])
    return Draft(f"A sayısının {ek(d, 'e')} bölümünden kalan {x}, B sayısının {ek(d, 'e')} bölümünden kalan "
                 f"{ek(y, 'dir')}.[br]A + 2B toplamının {ek(d, 'e')} bölümünden kalan kaçtır?", (x + 2 * y) % d,
                 {"not_reduced": x + 2 * y, "coefficient_dropped": (x + y) % d, "doubled_wrong": (2 * x + y) % d,
                  "quotient_taken": (x + 2 * y) // d}, params={"d": d, "x": x, "y": y, "form": "x + 2*y"},
                 steps=[f"A + 2B'nin kalanı, kalanlarla yapılan {x} + 2 · {y} = {x + 2 * y} işleminin kalanıdır.",
                        f"{x + 2 * y} = {d} · {(x + 2 * y) // d} + {(x + 2 * y) % d}; kalan {(x + 2 * y) % d}."])


@family(3, 2)
def calendar_clock(rng, v):
    if v == 0:
        start, n = rng.randrange(7), rng.randint(40, 400)
        name = rng.choice(PEOPLE)
        return Draft(f"Bugün günlerden {DAYS[start]}. {name[0]} tam {n} gün sonra tatile çıkacaktır.[br]{name[0]} tatile "
                     f"hangi gün çıkar?", DAYS[(start + n) % 7],
                     {"day_counted_twice": DAYS[(start + n - 1) % 7], "one_day_late": DAYS[(start + n + 1) % 7],
                      "remainder_from_monday": DAYS[n % 7], "weeks_as_days": DAYS[(start + n // 7) % 7],
                      "backwards": DAYS[(start - n) % 7]}, fmt=str.capitalize, params={"start": start, "n": n},
                     steps=[f"Haftada 7 gün vardır: {n} = 7 · {n // 7} + {n % 7}.",
                            f"{n // 7} hafta sonra yine {DAYS[start]} olur; kalan {n % 7} gün daha ilerlenir.",
                            f"{DAYS[start].capitalize()} gününden {n % 7} gün sonrası: {DAYS[(start + n) % 7].capitalize()}."
                            if n % 7 else f"Kalan 0 olduğundan gün değişmez: {DAYS[(start + n) % 7].capitalize()}."])
    hour, n = rng.randint(1, 12), rng.randint(30, 200)
    end = (hour + n - 1) % 12 + 1
    return Draft(f"Duvardaki saat şu anda tam {ek(hour, 'i')} gösteriyor.[br]{n} saat sonra saatin akrebi hangi sayıyı gösterir?", end,
                 {"mod_ten": (hour + n) % 10 or 10, "twenty_four": (hour + n) % 24, "hours_only": n % 12 or 12,
                  "backwards": (hour - n - 1) % 12 + 1}, positive=True, params={"hour": hour, "n": n},
                 steps=[f"Akrep 12 saatte bir tam tur atar: {n} = 12 · {n // 12} + {n % 12}.",
                        f"Tam turlar akrebin yerini değiştirmez; {hour} + {n % 12} = {hour + n % 12}"
                        + (f", 12'den büyük olduğundan {hour + n % 12} {M} 12 = {end}." if hour + n % 12 > 12 else ".")])


@family(3, 2)
def packing(rng, v):
    box = rng.choice([6, 8, 12, 15, 24])
    n = rng.randint(5, 30) * box + rng.randint(1, box - 1)
    if v == 0:
        return Draft(f"Bir kırtasiyeci {n} kalemi {ek(box, 'li')} kutulara yerleştiriyor.[br]Son kutunun da tam dolması için [b]en az[/b] kaç kalem daha alması gerekir?",
                     box - n % box, {"left_over": n % box, "full_boxes": n // box, "one_box": box,
                                     "boxes_needed": n // box + 1}, positive=True, params={"n": n, "box": box},
                     steps=[f"{n} : {box} = {n // box}, kalan {n % box}; son kutuda {n % box} kalem vardır.",
                            f"Kutunun dolması için {box} {M} {n % box} = {box - n % box}."])
    return Draft(f"Bir okul gezisine {n} öğrenci katılacaktır. Her otobüste {box} yolcu koltuğu vardır.[br]Bütün "
                 f"öğrencilerin oturarak gitmesi için en az kaç otobüs gerekir?", n // box + 1,
                 {"rounded_down": n // box, "remainder_as_buses": n % box, "two_extra": n // box + 2,
                  "seats_left": box - n % box}, positive=True, params={"n": n, "box": box},
                 steps=[f"{n} : {box} = {n // box}, kalan {n % box}: {n // box} otobüs dolar, {n % box} öğrenci kalır.",
                        f"Kalanlar için bir otobüs daha gerekir: {n // box} + 1 = {n // box + 1}."])


@family(3, 2)
def repeating_pattern(rng, v):
    k = rng.randint(3, 5)
    colours = COLOURS[:k]
    n = rng.randint(30, 150)
    if v == 0:
        listed = ", ".join(colours[:-1]) + " ve " + colours[-1]
        return Draft(f"Bir süs lambası dizisinde ampuller {listed} renkleri bu sırayla tekrar edecek biçimde "
                     f"dizilmiştir.[br]Baştan {n}. ampul hangi renktir?", colours[(n - 1) % k],
                     {f"remainder_as_index_{i}": c for i, c in enumerate(colours[n % k:] + colours[:n % k])
                      if c != colours[(n - 1) % k]}, fmt=str.capitalize, params={"colours": colours, "n": n},
                     steps=[f"Renkler {k} ampulde bir tekrar eder: {n} = {k} · {n // k} + {n % k}.",
                            f"Kalan {n % k} olduğundan {n}. ampul dizideki {n % k}. renktir: {colours[(n - 1) % k].capitalize()}."
                            if n % k else f"Kalan 0 olduğundan {n}. ampul dizinin son rengidir: {colours[(n - 1) % k].capitalize()}."])
    white, black = rng.randint(2, 4), rng.randint(1, 3)
    period = white + black
    count = (n // period) * black + max(0, n % period - white)
    return Draft(f"Bir kolyede önce {white} beyaz, sonra {black} siyah boncuk gelecek biçimde düzen tekrar ediyor.[br]"
                 f"İlk {n} boncuktan kaçı siyahtır?", count,
                 {"full_periods_only": (n // period) * black, "share_rounded": n * black // period + 1,
                  "white_count": n - count, "one_extra_period": (n // period + 1) * black}, positive=True,
                 params={"white": white, "black": black, "n": n},
                 steps=[f"Düzen {period} boncukta bir tekrar eder; her tekrarda {black} siyah vardır.",
                        f"{n} = {period} · {n // period} + {n % period}: {n // period} tam tekrarda {n // period} · {black} = {n // period * black} siyah.",
                        (f"Kalan {n % period} boncuğun ilk {ek(white, 'si')} beyaz, {ek(n % period - white, 'si')} siyahtır; toplam {count}."
                         if n % period > white else
                         f"Kalan {n % period} boncuk beyazdır; toplam {count}." if n % period else f"Artan boncuk yoktur; toplam {count}.")])


# 2.2 Bölünebilme Kuralları -------------------------------------------------------

@family(1, 2)
def missing_digit_three_nine(rng, v):
    while True:
        x, y = rng.randint(1, 9), rng.randint(0, 9)
        values = [a for a in range(10) if (x * 100 + a * 10 + y) % (9 if v == 0 else 3) == 0]
        if v == 0 and len(values) == 1 or v == 1 and len(values) >= 3:
            break
    if v == 0:
        a = values[0]
        return Draft(f"Üç basamaklı {x}A{y} sayısı {ek(9, 'e')} tam bölünebildiğine göre A kaçtır?", a,
                     {"rule_of_three": (a + 3) % 10, "complement": 9 - a, "digit_sum": x + y, "six_more": (a + 6) % 10},
                     params={"x": x, "y": y, "d": 9},
                     steps=[f"9 ile bölünebilme için {x} + A + {y} = {x + y} + A toplamı 9'un katı olmalıdır.",
                            f"Rakamlardan yalnız biri bunu sağlar: A = {a}."])
    return Draft(f"Üç basamaklı {x}A{y} sayısı {ek(3, 'e')} tam bölünebildiğine göre, A'nın alabileceği değerlerin "
                 f"toplamı kaçtır?", sum(values),
                 {"count_given": len(values), "largest_only": max(values), "zero_missed": sum(values) + 3,
                  "one_missed": sum(values) - values[-1]}, positive=True, params={"x": x, "y": y, "d": 3},
                 steps=[*digit_sum_steps(x, y, 3, values), f"Toplam: {' + '.join(map(str, values))} = {sum(values)}."])


def _last_digit_steps(prefix, d, values):
    if d == 4:
        rule = f"4 ile bölünebilme için son iki basamak {prefix[-1]}A, 4'ün katı olmalıdır."
    elif d == 8:
        rule = f"8 ile bölünebilme için son üç basamak {prefix[-2:]}A, 8'in katı olmalıdır."
    else:
        rule = (f"6 ile bölünebilme için sayı çift olmalı ve rakamları toplamı "
                f"{sum(map(int, prefix))} + A, 3'ün katı olmalıdır.")
    return [rule, f"A = {listed(values)} olabilir."]


@family(1, 2)
def last_digit_rule(rng, v):
    d = rng.choice([4, 6, 8]) if v == 0 else rng.choice([4, 8])
    while True:
        prefix = "".join(str(rng.randint(1, 9)) for _ in range(4))
        values = [a for a in range(10) if int(prefix + str(a)) % d == 0]
        if len(values) >= 2:
            break
    if v == 0:
        return Draft(f"Beş basamaklı {prefix}A sayısı {ek(d, 'e')} tam bölünebildiğine göre, A'nın alabileceği değerlerin "
                     f"toplamı kaçtır?", sum(values),
                     {"count_given": len(values), "largest_only": max(values), "even_rule": 20 if d != 5 else 25,
                      "smallest_dropped": sum(values) - min(values),
                      "half_d_rule": sum(a for a in range(10) if int(prefix + str(a)) % (d // 2) == 0),
                      "double_d_rule": sum(a for a in range(10) if int(prefix + str(a)) % (2 * d) == 0)}, positive=True, params={"prefix": prefix, "d": d},
                     steps=[*_last_digit_steps(prefix, d, values), f"Toplam: {' + '.join(map(str, values))} = {sum(values)}."])
    return Draft(f"Beş basamaklı {prefix}A sayısı {ek(d, 'e')} tam bölünebildiğine göre, A kaç farklı değer alabilir?",
                 len(values), {"even_digits": 5, "sum_given": sum(values), "one_extra": len(values) + 1,
                               "last_digit_only": len([a for a in range(0, 10, 2)]) - 1}, positive=True,
                 params={"prefix": prefix, "d": d},
                 steps=[*_last_digit_steps(prefix, d, values)[:1], f"A = {listed(values)} olabilir; farklı değer sayısı {len(values)}."])


@family(1, 2)
def remainder_by_rule(rng, v):
    n = rng.randint(10 ** 6, 10 ** 8)
    if v == 0:
        d = rng.choice([3, 9])
        digit_sum = sum(map(int, str(n)))
        return Draft(f"{num(n)} sayısının {ek(d, 'e')} bölümünden kalan kaçtır?", n % d,
                     {"digit_sum_last_digit": digit_sum % 10, "last_digit_rule": n % 10 % d,
                      "digit_sum": digit_sum, "one_more": n % d + 1}, params={"n": n, "d": d},
                     steps=[f"{ek(d, 'e')} bölümden kalan, rakamlar toplamının kalanıyla aynıdır.",
                            f"Rakamlar toplamı: {' + '.join(str(n))} = {digit_sum}.",
                            f"{digit_sum} = {d} · {digit_sum // d} + {digit_sum % d}; kalan {n % d}."])
    return Draft(f"{num(n)} sayısının 5'e bölümünden kalan ile 9'a bölümünden kalanın toplamı kaçtır?",
                 n % 5 + n % 9, {"last_digit_added": n % 10 + n % 9, "digit_sum_for_five": sum(map(int, str(n))) % 5 + n % 9,
                                 "nine_only": n % 9, "together_mod": n % 45 % 10}, params={"n": n},
                 steps=[f"5'e bölümden kalan son basamaktan bulunur: son basamak {n % 10}, kalan {n % 5}.",
                        f"9'a bölümden kalan rakamlar toplamından bulunur: {' + '.join(str(n))} = {sum(map(int, str(n)))}, kalan {n % 9}.",
                        f"Toplam: {n % 5} + {n % 9} = {n % 5 + n % 9}."])


@family(1, 2)
def which_divisible(rng, v):
    d = rng.choice([4, 6, 8, 9, 11, 12, 15])
    while True:
        cands = [rng.randint(100, 999) for _ in range(40)]
        good = [c for c in cands if c % d == 0]
        bad = [c for c in cands if c % d != 0 and (c % 2 == 0 or d in (9, 11, 15))]
        if len(good) >= 4 and len(bad) >= 4:
            break
    if v == 0:
        return Draft(f"Aşağıdaki sayılardan hangisi {ek(d, 'e')} [b]tam bölünür[/b]?", good[0],
                     {f"rule_misread_{i}": b for i, b in enumerate(bad[:4])}, params={"d": d, "want": True},
                     steps=[f"{ek(d, 'e')} bölünebilmek için sayı {DIVISIBILITY_RULES[d]}.",
                            f"Seçeneklerden yalnız {good[0]} bu kuralı sağlar: {good[0]} = {d} · {good[0] // d}; tam bölünen {good[0]}."])
    return Draft(f"Aşağıdaki sayılardan hangisi {ek(d, 'e')} [b]tam bölünemez[/b]?", bad[0],
                 {f"divisible_{i}": g for i, g in enumerate(good[:4])}, params={"d": d, "want": False},
                 steps=[f"{ek(d, 'e')} bölünebilmek için sayı {DIVISIBILITY_RULES[d]}.",
                        f"Diğer seçenekler bu kuralı sağlar; {bad[0]} = {d} · {bad[0] // d} + {bad[0] % d} olduğundan tam bölünemeyen sayı {bad[0]}."])


@family(2, 2)
def two_missing_digits(rng, v):
    if v == 0:
        x, y = rng.randint(1, 9), rng.randint(1, 9)
        pairs = [(a, b) for a in range(10) for b in range(10) if int(f"{x}{a}{y}{b}") % 15 == 0]
        best = max(a + b for a, b in pairs)
        return Draft(f"Dört basamaklı {x}A{y}B sayısı {ek(15, 'e')} tam bölünebildiğine göre, A + B toplamının en büyük "
                     f"değeri kaçtır?", best,
                     {"only_five": max(a + b for a in range(10) for b in (0, 5)), "only_three": max(a + b for a in range(10) for b in range(10)
                                                                                                    if (x + a + y + b) % 3 == 0),
                      "b_zero": max(a for a, b in pairs if b == 0) if any(b == 0 for a, b in pairs) else best - 5,
                      "smallest": min(a + b for a, b in pairs)}, positive=True, params={"x": x, "y": y, "d": 15, "ask": "max"},
                     steps=["15 ile bölünebilmek için sayı 5'e (B = 0 ya da 5) ve 3'e (rakamları toplamı 3'ün katı) bölünmelidir.",
                            f"B = 5 ise {x + y + 5} + A, 3'ün katı olmalı; A en çok {max(a for a, b in pairs if b == 5)}, "
                            f"A + B = {max(a for a, b in pairs if b == 5) + 5}.",
                            f"B = 0 ise A en çok {max(a for a, b in pairs if b == 0)}; en büyük A + B = {best}."])
    x, y = rng.randint(1, 9), rng.randint(1, 9)
    count = lambda ok: sum(1 for a in range(10) for b in range(10) if ok(int(f"{x}{a}{y}{b}")))
    return Draft(f"Dört basamaklı {x}A{y}B sayısı {ek(12, 'e')} tam bölünebildiğine göre, bu koşula uyan kaç farklı "
                 f"{x}A{y}B sayısı vardır?", count(lambda n: n % 12 == 0),
                 {"only_four": count(lambda n: n % 4 == 0), "only_three": count(lambda n: n % 3 == 0),
                  "six_instead": count(lambda n: n % 6 == 0), "one_missed": count(lambda n: n % 12 == 0) - 1},
                 positive=True, params={"x": x, "y": y, "d": 12, "ask": "count"},
                 steps=[f"12 ile bölünebilmek için sayı 4'e (son iki basamak {y}B) ve 3'e (rakamları toplamı) bölünmelidir.",
                        f"{y}B'nin 4'ün katı olması için B = {listed(b for b in range(10) if (10 * y + b) % 4 == 0)}.",
                        "Her B için A sayısı: " + ", ".join(f"B = {b} ise {sum(1 for a in range(10) if (x + a + y + b) % 3 == 0)}"
                                                            for b in range(10) if (10 * y + b) % 4 == 0) + ".",
                        f"Toplam {count(lambda n: n % 12 == 0)}."])


@family(2, 2)
def rule_of_eleven(rng, v):
    if v == 0:
        while True:
            digits = [rng.randint(1, 9) for _ in range(4)]
            values = [a for a in range(10) if int(f"{digits[0]}{a}{digits[1]}{digits[2]}{digits[3]}") % 11 == 0]
            if len(values) == 1:
                break
        text = f"{digits[0]}A{digits[1]}{digits[2]}{digits[3]}"
        a = values[0]
        return Draft(f"Beş basamaklı {text} sayısı {ek(11, 'e')} tam bölünebildiğine göre A kaçtır?", a,
                     {"signs_swapped": (11 - a) % 11 if (11 - a) % 11 < 10 else 0, "digit_sum_rule": (9 - sum(digits) % 9) % 9,
                      "one_more": (a + 1) % 10, "two_less": (a - 2) % 10}, params={"digits": digits},
                     steps=["11 ile bölünebilme: rakamlar sağdan başlayarak +, −, +, ... işaretleriyle toplanır; sonuç 11'in katı olmalıdır.",
                            f"{digits[3]} {M} {digits[2]} + {digits[1]} {M} A + {digits[0]} = {num(digits[3] - digits[2] + digits[1] + digits[0])} {M} A.",
                            f"Bunun 11'in katı olması için A = {a}."])
    return Draft("AB iki basamaklı bir sayı olmak üzere, dört basamaklı ABAB sayısı aşağıdakilerden hangisine [b]her "
                 "zaman[/b] tam bölünür?", 101, {"digit_sum_three": 3, "eleven": 11, "nine": 9, "twice_ab": 22},
                params={"form": "ABAB"}, extra={"key": rng.random()},
                steps=["ABAB = AB · 100 + AB = AB · 101.", "Bu yüzden ABAB her zaman AB'ye ve 101'e tam bölünür: 101."])


@family(3, 2)
def smudged_price(rng, v):
    d = 3 if v == 0 else 9
    while True:
        x, y = rng.randint(1, 9), rng.randint(0, 9)
        values = [a for a in range(10) if (100 * x + 10 * a + y) % d == 0]
        if v == 0 and len(values) >= 3 or v == 1 and len(values) == 1:
            break
    if v == 0:
        return Draft(f"Üç arkadaş bir restoranda {x}A{y} TL tutan hesabı eşit paylaşıyor ve kimse kuruş ödemiyor. Fişteki "
                     f"A rakamı okunmuyor.[br]A'nın alabileceği değerlerin toplamı kaçtır?", sum(values),
                     {"count_given": len(values), "largest_only": max(values),
                      "nine_rule": sum(a for a in range(10) if (x + a + y) % 9 == 0), "zero_added": sum(values) + 3},
                     positive=True, params={"x": x, "y": y, "d": 3},
                     steps=["Hesabın üç kişiye kuruşsuz bölünmesi için tutar 3'e tam bölünmelidir.", *digit_sum_steps(x, y, 3, values),
                            f"Toplam: {' + '.join(map(str, values))} = {sum(values)}."])
    a = values[0]
    total = 100 * x + 10 * a + y
    return Draft(f"Bir kutudaki {x}A{y} kalem 9 öğrenciye eşit olarak dağıtılıyor ve hiç kalem artmıyor.[br]Bir "
                 f"öğrenciye kaç kalem düşer?", total // 9,
                 {"digit_as_answer": a, "three_rule": (100 * x + 10 * ((a + 3) % 10) + y) // 9,
                  "divided_by_three": total // 3, "one_more": total // 9 + 1}, positive=True,
                 params={"x": x, "y": y, "d": 9},
                 steps=[f"Kalemler 9'a tam bölünmeli: {x} + A + {y} = {x + y} + A, 9'un katı olmalıdır; A = {a}.",
                        f"Kalem sayısı {total}; bir öğrenciye {total} : 9 = {total // 9}."])


@family(3, 2)
def factory_packs(rng, v):
    x, y = rng.randint(1, 9), rng.randint(1, 9)
    counts = [int(f"{x}{a}{y}{b}") for a in range(10) for b in range(10) if int(f"{x}{a}{y}{b}") % 45 == 0]
    if not counts:
        return factory_packs(rng, v)
    ask = "en çok" if v == 0 else "en az"
    right = max(counts) if v == 0 else min(counts)
    return Draft(f"Bir fabrikada üretilen {x}A{y}B adet vida, beşerli paketlere de dokuzarlı paketlere de hiç vida "
                 f"artmadan konabiliyor.[br]Vida sayısı {ask} kaçtır?", right,
                 {"other_extreme": min(counts) if v == 0 else max(counts),
                  "only_five": int(f"{x}9{y}5") if v == 0 else int(f"{x}0{y}0"),
                  "only_nine": max(int(f"{x}{a}{y}{b}") for a in range(10) for b in range(10) if (x + a + y + b) % 9 == 0)
                  if v == 0 else min(int(f"{x}{a}{y}{b}") for a in range(10) for b in range(10) if (x + a + y + b) % 9 == 0),
                  "fifteen": max(int(f"{x}{a}{y}{b}") for a in range(10) for b in range(10) if int(f"{x}{a}{y}{b}") % 15 == 0)
                  if v == 0 else min(int(f"{x}{a}{y}{b}") for a in range(10) for b in range(10) if int(f"{x}{a}{y}{b}") % 15 == 0)},
                 positive=True, params={"x": x, "y": y, "ask": v},
                 steps=["Vida sayısı hem 5'e hem 9'a, yani 45'e tam bölünmelidir.",
                        f"5 için B = 0 ya da 5; 9 için {x} + A + {y} + B toplamı 9'un katı olmalıdır.",
                        f"Uygun sayılar: {listed(counts)}; {'en büyüğü' if v == 0 else 'en küçüğü'} {num(right)}."])


# 2.3 Asal Sayılar ve Asal Çarpanlar ----------------------------------------------

def _factorable(rng):
    while True:
        n = rng.randint(60, 999)
        f = factorize(n)
        if len(f) >= 2 and max(f) < 50 and any(e > 1 for e in f.values()):
            return n, f


@family(1, 2)
def prime_factors(rng, v):
    n, f = _factorable(rng)
    if v == 0:
        return Draft(f"{ek(n, 'in')} asal çarpanlarının toplamı kaçtır?", sum(f),
                     {"with_multiplicity": sum(p * e for p, e in f.items()), "count_given": len(f), "largest_only": max(f),
                      "exponents_added": sum(f.values())}, positive=True, params={"n": n, "ask": "sum"},
                     steps=[f"{n} = {factor_text(f)}.", f"Asal çarpanlar {listed(sorted(f))}; toplamları {' + '.join(map(str, sorted(f)))} = {sum(f)}."])
    return Draft(f"{ek(n, 'in')} en büyük asal çarpanı ile en küçük asal çarpanının farkı kaçtır?", max(f) - min(f),
                 {"sum_instead": max(f) + min(f), "largest_only": max(f), "largest_divisor": n // min(f) - min(f),
                  "count_given": len(f)}, positive=True, params={"n": n, "ask": "spread"},
                 steps=[f"{n} = {factor_text(f)}.", f"En büyük asal çarpan {max(f)}, en küçüğü {min(f)}: {max(f)} {M} {min(f)} = {max(f) - min(f)}."])


COMPOSITE = [91, 119, 133, 143, 161, 187, 203, 209, 217, 221, 247, 253, 259, 289, 299, 301, 323, 341, 51, 57, 87, 111,
             117, 129, 141, 177]


@family(1, 2)
def which_prime(rng, v):
    if v == 0:
        p = rng.choice([n for n in range(50, 350) if is_prime(n)])
        composites = rng.sample(COMPOSITE, 4)
        return Draft("Aşağıdakilerden hangisi bir asal sayıdır?", p,
                     {f"looks_prime_{i}": c for i, c in enumerate(composites)},
                     params={"want": "prime"}, extra={"key": p},
                     steps=["Diğer seçenekler çarpanlarına ayrılır: " + ", ".join(f"{c} = {factor_text(factorize(c))}" for c in composites) + ".",
                            f"{p} ise karekökünden küçük asalların ({listed(q for q in range(2, int(p ** 0.5) + 1) if is_prime(q))}) "
                            f"hiçbirine bölünmez; asal olan {p}."])
    while True:
        a, b = rng.randint(6, 40), rng.randint(6, 40)
        if gcd(a, b) == 1 and not is_prime(a) and not is_prime(b):
            break
    wrong = []
    while len(wrong) < 4:
        c, d = rng.randint(6, 40), rng.randint(6, 40)
        if gcd(c, d) > 1 and c != d:
            wrong.append(f"{c} ve {d}")
    return Draft("Aşağıdaki sayı çiftlerinden hangisi [b]aralarında asaldır[/b]?", f"{a} ve {b}",
                 {f"common_factor_{i}": w for i, w in enumerate(wrong)}, fmt=str, params={"want": "coprime"},
                 steps=["Aralarında asal iki sayının 1'den başka ortak böleni yoktur.",
                        f"{a} = {factor_text(factorize(a))} ve {b} = {factor_text(factorize(b))}: ortak asal çarpan yoktur.",
                        f"Diğer çiftlerin ortak böleni vardır; aralarında asal olan {a} ve {b}."])


@family(1, 2)
def primes_between(rng, v):
    a = rng.randint(10, 60)
    b = a + rng.randint(15, 35)
    found = [n for n in range(a + 1, b) if is_prime(n)]
    if v == 0:
        return Draft(f"{a} ile {b} arasında kaç tane asal sayı vardır?", len(found),
                     {"odd_numbers": len([n for n in range(a + 1, b) if n % 2]), "one_missed": len(found) - 1,
                      "nines_counted": len(found) + 1, "half_gap": (b - a) // 2}, positive=True, params={"a": a, "b": b},
                     steps=[f"{a} ile {b} arasındaki asal sayılar: {listed(found)}.", f"Sayıları {len(found)}."])
    return Draft(f"{a} ile {b} arasındaki en büyük asal sayı ile en küçük asal sayının toplamı kaçtır?",
                 max(found) + min(found), {"difference": max(found) - min(found), "ends_added": a + b,
                                           "largest_twice": 2 * max(found), "second_largest": found[-2] + found[0]},
                 positive=True, params={"a": a, "b": b},
                 steps=[f"{a} ile {b} arasındaki asal sayılar: {listed(found)}.",
                        f"En küçüğü {min(found)}, en büyüğü {max(found)}: {min(found)} + {max(found)} = {max(found) + min(found)}."])


@family(2, 2)
def prime_powers(rng, v):
    a, b, c = rng.randint(1, 5), rng.randint(1, 3), rng.randint(1, 2)
    n = 2 ** a * 3 ** b * 5 ** c
    if v == 0:
        return Draft(f"{num(n)} sayısı 2ᵃ · 3ᵇ · 5ᶜ biçiminde yazıldığında a + b + c toplamı kaçtır?", a + b + c,
                     {"product_taken": a * b * c, "divisor_count": (a + 1) * (b + 1) * (c + 1),
                      "one_short": a + b + c - 1, "primes_added": 10}, positive=True, params={"n": n},
                     steps=[f"{num(n)} = {factor_text({2: a, 3: b, 5: c})}.", f"a = {a}, b = {b}, c = {c}; a + b + c = {a + b + c}."])
    m = 2 ** a * 3 ** b
    k = 1
    for p, e in factorize(m).items():
        if e % 2:
            k *= p
    return Draft(f"{num(m)} · k çarpımı bir tam kare olduğuna göre, k'nin alabileceği en küçük pozitif tam sayı değeri "
                 f"kaçtır?", k, {"largest_prime": 3 if k != 3 else 2, "number_itself": m, "product_of_primes": 6 if k != 6 else 12,
                                 "square_of_k": k * k}, positive=True, params={"m": m},
                 steps=[f"{num(m)} = {factor_text(factorize(m))}.",
                        "Tam karede her asal çarpanın üssü çifttir; üssü tek olanlar bir kez daha çarpılmalıdır." if k > 1 else
                        "Tam karede her asal çarpanın üssü çifttir; bütün üsler zaten çift.",
                        f"En küçük k = {k}."])


@family(2, 2)
def prime_equation(rng, v):
    if v == 0:
        q = rng.choice([n for n in range(3, 60) if is_prime(n)])
        return Draft(f"a ve b asal sayılardır.[br]a + b = {q + 2}[br]olduğuna göre, a · b çarpımı kaçtır?", 2 * q,
                     {"square_of_half": ((q + 2) // 2) ** 2, "sum_given": q + 2, "minus_one": q + 1,
                      "wrong_split": 3 * (q - 1)}, positive=True, params={"sum": q + 2},
                     steps=[f"İki asalın toplamı {q + 2} tek olduğundan biri tek çift asal olan 2'dir.",
                            f"Diğeri {q + 2} {M} 2 = {q}; a · b = 2 · {q} = {2 * q}."])
    while True:
        a, b = rng.choice([2, 3, 5, 7, 11, 13]), rng.choice([2, 3, 5, 7, 11, 13, 17])
        total = 3 * a + 5 * b
        sols = [(x, y) for x in range(2, 60) for y in range(2, 60) if is_prime(x) and is_prime(y) and 3 * x + 5 * y == total]
        if len(sols) == 1:
            break
    return Draft(f"a ve b asal sayılardır.[br]3a + 5b = {total}[br]olduğuna göre, a + b toplamı kaçtır?", a + b,
                 {"product": a * b, "halved_total": total // 8, "coefficients": a + b + 8, "swapped_roles": (total - 3 * b) // 5 + b
                  if (total - 3 * b) % 5 == 0 else a + b + 2}, positive=True, params={"total": total},
                 steps=[f"3a + 5b = {total} eşitliğinde b yerine asal sayılar denenir; 3a da bir asalın 3 katı olmalıdır.",
                        f"Yalnız b = {b} için 3a = {total} {M} {5 * b} = {3 * a}, a = {a} asal çıkar.",
                        f"a + b = {a} + {b} = {a + b}."])


@family(3, 2)
def prime_rows(rng, v):
    if v == 0:
        while True:
            p, q = rng.sample([n for n in range(3, 40) if is_prime(n)], 2)
            n = p * q
            if len(divisors(n)) == 4:
                break
        return Draft(f"Bir bahçıvan {n} fidanı eşit sıralar hâlinde dikecektir. Sıra sayısı da her sıradaki fidan sayısı "
                     f"da birer asal sayıdır.[br]Sıra sayısı ile bir sıradaki fidan sayısının toplamı kaçtır?", p + q,
                     {"product_given": n, "difference": abs(p - q), "one_and_all": n + 1, "larger_twice": 2 * max(p, q)},
                     positive=True, params={"n": n},
                     steps=[f"{n} = {min(p, q)} · {max(p, q)}; iki asalın çarpımı olarak yalnız böyle yazılır.",
                            f"Sıra sayısı ile bir sıradaki fidan {min(p, q)} ve {max(p, q)}; toplamları {p + q}."])
    s = rng.randint(4, 16)
    emirp = [n for n in range(10, 100) if is_prime(n) and is_prime(int(str(n)[::-1])) and sum(map(int, str(n))) == s]
    if not emirp:
        return prime_rows(rng, v)
    return Draft(f"Bir kasanın şifresi iki basamaklı bir asal sayıdır. Rakamlarının yeri değiştirilince de asal sayı "
                 f"elde ediliyor ve rakamları toplamı {ek(s, 'dir')}.[br]Şifre [b]en çok[/b] kaç olabilir?", max(emirp),
                 {"smallest": min(emirp), "reverse_ignored": max(n for n in range(10, 100) if is_prime(n)
                                                                 and sum(map(int, str(n))) == s) if any(is_prime(n) and sum(map(int, str(n))) == s for n in range(10, 100)) else 97,
                  "largest_digit_sum": max(n for n in range(10, 100) if sum(map(int, str(n))) == s),
                  "count_given": len(emirp), "digits_reversed": int(str(max(emirp))[::-1]),
                  "smallest_reversed": int(str(min(emirp))[::-1]),
                  "digit_sum_ignored": 97, "equal_digits_assumed": 11 * (s // 2)}, positive=True, params={"s": s},
                 steps=[f"Rakamları toplamı {s} olan iki basamaklı asallar: {listed(n for n in range(10, 100) if is_prime(n) and sum(map(int, str(n))) == s)}.",
                        f"Tersi de asal olanlar: {listed(emirp)}; en büyüğü {max(emirp)}."])


@family(3, 2)
def prime_rectangle(rng, v):
    primes = [n for n in range(2, 60) if is_prime(n)]
    while True:
        per = 2 * rng.randint(10, 50)
        pairs = [(a, b) for a in primes for b in primes if a <= b and 2 * (a + b) == per]
        if len(pairs) >= 2:
            break
    areas = [a * b for a, b in pairs]
    ask = "en çok" if v == 0 else "en az"
    right = max(areas) if v == 0 else min(areas)
    return Draft(f"Bir dikdörtgen biçimindeki tarlanın kenar uzunlukları metre cinsinden asal sayılardır ve çevresi "
                 f"{per} m'dir.[br]Tarlanın alanı {ask} kaç m² olabilir?", right,
                 {"other_extreme": min(areas) if v == 0 else max(areas), "half_perimeter_square": (per // 4) ** 2,
                  "perimeter_as_sides": per // 2, "square_any_number": (per // 4) ** 2 - 1,
                  "one_side_one": per // 2 - 1}, positive=True, params={"per": per, "ask": v},
                 steps=[f"Kenarlar a ve b olsun: 2 · (a + b) = {per}, a + b = {per // 2}.",
                        f"Toplamı {per // 2} olan asal çiftleri: " + ", ".join(f"{a} ve {b}" for a, b in pairs) + ".",
                        f"Alanlar {listed(areas)}; {'en büyüğü' if v == 0 else 'en küçüğü'} {right}."])


# 2.4 Pozitif Bölenler ------------------------------------------------------------

def _composite(rng, hi=720):
    while True:
        n = rng.randint(36, hi)
        f = factorize(n)
        if len(f) >= 2:
            return n, f


@family(1, 2)
def divisor_count(rng, v):
    n, f = _composite(rng)
    count = len(divisors(n))
    exps = list(f.values())
    if v == 0:
        return Draft(f"{ek(n, 'in')} pozitif bölenlerinin sayısı kaçtır?", count,
                     {"exponents_added": sum(exps), "exponents_multiplied": eval("*".join(map(str, exps))),
                      "one_missed": count - 1, "integer_divisors": 2 * count}, positive=True, params={"n": n},
                     steps=[f"{n} = {factor_text(f)}.",
                            f"Pozitif bölen sayısı üslerin birer fazlasının çarpımıdır: {' · '.join(f'({e} + 1)' for _, e in sorted(f.items()))} = {count}."])
    return Draft(f"{ek(n, 'in')} tam sayı bölenlerinin sayısı kaçtır?", 2 * count,
                 {"positive_only": count, "zero_counted": 2 * count + 1, "one_pair_missed": 2 * count - 2,
                  "exponents_added": 2 * sum(exps)}, positive=True, params={"n": n},
                 steps=[f"{n} = {factor_text(f)}; pozitif bölen sayısı {' · '.join(f'({e} + 1)' for _, e in sorted(f.items()))} = {count}.",
                        f"Her pozitif bölenin negatifi de bölendir: 2 · {count} = {2 * count}."])


@family(2, 2)
def divisor_sum(rng, v):
    n, f = _composite(rng, 200)
    ds = divisors(n)
    if v == 0:
        return Draft(f"{ek(n, 'in')} pozitif bölenlerinin toplamı kaçtır?", sum(ds),
                     {"number_left_out": sum(ds) - n, "one_left_out": sum(ds) - 1, "both_left_out": sum(ds) - n - 1,
                      "primes_only": sum(f)}, positive=True, params={"n": n, "ask": "sum"},
                     steps=[f"{ek(n, 'in')} pozitif bölenleri: {listed(ds)}.", f"Bu bölenlerin toplamı {sum(ds)}."])
    odd = [d for d in ds if d % 2]
    if len(odd) < 2:
        return divisor_sum(rng, v)
    return Draft(f"{ek(n, 'in')} tek pozitif bölenlerinin toplamı kaçtır?", sum(odd),
                 {"one_left_out": sum(odd) - 1, "even_instead": sum(ds) - sum(odd), "all_divisors": sum(ds),
                  "count_given": len(odd)}, positive=True, params={"n": n, "ask": "odd_sum"},
                 steps=[f"{n} = {factor_text(f)}; tek bölenler 2 çarpanı içermeyenlerdir.",
                        f"Tek pozitif bölenler: {listed(odd)}.", f"Toplamları {sum(odd)}."])


@family(1, 2)
def special_divisors(rng, v):
    n, f = _composite(rng)
    count = len(divisors(n))
    if v == 0:
        return Draft(f"{ek(n, 'in')} asal olmayan pozitif bölenlerinin sayısı kaçtır?", count - len(f),
                     {"all_divisors": count, "one_counted_prime": count - len(f) - 1, "primes_only": len(f),
                      "one_and_number_dropped": count - len(f) - 2}, positive=True, params={"n": n, "ask": "nonprime"},
                     steps=[f"{n} = {factor_text(f)}; pozitif bölen sayısı {' · '.join(f'({e} + 1)' for _, e in sorted(f.items()))} = {count}.",
                            f"Bunlardan {len(f)} tanesi asaldır ({listed(sorted(f))}); 1 asal değildir.",
                            f"Asal olmayanlar: {count} {M} {len(f)} = {count - len(f)}."])
    if n % 2:
        n *= 2
    even = [d for d in divisors(n) if d % 2 == 0]
    return Draft(f"{ek(n, 'in')} çift pozitif bölenlerinin sayısı kaçtır?", len(even),
                 {"all_divisors": len(divisors(n)), "odd_ones": len(divisors(n)) - len(even), "two_dropped": len(even) - 1,
                  "half_rounded_up": (len(divisors(n)) + 1) // 2 + 1}, positive=True, params={"n": n, "ask": "even"},
                 steps=[f"{n} = 2 · {n // 2}; çift bölenler 2 ile {ek(n // 2, 'in')} bir böleninin çarpımıdır.",
                        f"{n // 2} = {factor_text(factorize(n // 2))}; bölen sayısı {len(divisors(n // 2))}.",
                        f"Çift pozitif bölen sayısı {len(even)}."])


@family(2, 2)
def exponent_from_count(rng, v):
    if v == 0:
        a = rng.randint(1, 7)
        p = rng.choice([3, 5, 7])
        e = rng.randint(1, 2)
        count = (a + 1) * (e + 1)
        return Draft(f"n = 2ᵃ · {p}{'²' if e == 2 else ''} sayısının {count} tane pozitif böleni olduğuna göre, a kaçtır?",
                     a, {"no_plus_one": count // (e + 1) + 1, "count_halved": count // 2, "exponent_subtracted": count - e - 1,
                         "count_minus_one": count - 1}, positive=True, params={"p": p, "e": e, "count": count},
                     steps=[f"Pozitif bölen sayısı (a + 1) · ({e} + 1) = {count}.", f"a + 1 = {count} : {e + 1} = {a + 1}, a = {a}."])
    a = rng.randint(1, 5)
    s = sum(3 ** i for i in range(a + 1)) * 8
    return Draft(f"n = 3ᵃ · 7 sayısının pozitif bölenlerinin toplamı {ek(s, 'dir')}.[br]Buna göre a kaçtır?", a,
                 {"plus_one": a + 1, "minus_one": a - 1, "doubled": 2 * a, "seven_factor_ignored":
                  max(k for k in range(1, 9) if sum(3 ** i for i in range(k + 1)) <= s),
                  "divisor_count_given": 2 * (a + 1)}, positive=True, params={"s": s},
                 steps=["Bölenlerin toplamı (1 + 3 + ... + 3ᵃ) · (1 + 7) biçimindedir.",
                        f"1 + 3 + ... + 3ᵃ = {s} : 8 = {s // 8}.",
                        f"{' + '.join(str(3 ** i) for i in range(a + 1))} = {s // 8} olduğundan a = {a}."])


@family(2, 2)
def square_divisors(rng, v):
    n, f = _composite(rng)
    ds = divisors(n)
    if v == 0:
        if not any(e >= 2 for e in f.values()):
            return square_divisors(rng, v)
        squares = [d for d in ds if int(d ** 0.5) ** 2 == d]
        return Draft(f"{ek(n, 'in')} pozitif bölenlerinden kaç tanesi bir tam sayının karesidir?", len(squares),
                     {"one_forgotten": len(squares) - 1, "square_primes_only": len([p for p, e in f.items() if e >= 2]),
                      "all_divisors": len(ds), "even_exponents_added": sum(e // 2 for e in f.values()),
                      "half_of_divisors": len(ds) // 2}, positive=True,
                     params={"n": n, "ask": "squares"},
                     steps=[f"{n} = {factor_text(f)}; kare bir bölende her asalın üssü çifttir.",
                            "Üs seçenekleri: " + ", ".join(f"{p} için {listed(range(0, e + 1, 2))}" for p, e in sorted(f.items())) + ".",
                            f"Kare bölenler {listed(squares)}; sayıları {len(squares)}."])
    if len(ds) % 2:
        return square_divisors(rng, v)
    return Draft(f"{ek(n, 'in')} pozitif bölenlerinin çarpımı nᵏ biçiminde yazılabildiğine göre k kaçtır?", len(ds) // 2,
                 {"divisor_count": len(ds), "one_more": len(ds) // 2 + 1, "primes_count": len(f),
                  "count_minus_one": len(ds) - 1}, positive=True, params={"n": n, "ask": "product"},
                 steps=[f"{ek(n, 'in')} {len(ds)} pozitif böleni vardır; bölenler d ile {n} : d biçiminde eşleşir.",
                        f"Her çiftin çarpımı {n} olduğundan bölenlerin çarpımı n{sup(len(ds) // 2)}; k = {len(ds) // 2}."])


@family(3, 2)
def groups(rng, v):
    n, _ = _composite(rng, 180)
    count = len(divisors(n))
    if v == 0:
        return Draft(f"Bir okulda {n} öğrenci eşit sayıda öğrenciden oluşan gruplara ayrılacaktır. Her grupta en az 2 "
                     f"öğrenci olacak ve bütün öğrenciler tek bir grupta toplanmayacaktır.[br]Kaç farklı grup büyüklüğü "
                     f"seçilebilir?", count - 2,
                     {"all_divisors": count, "one_dropped": count - 1, "half_divisors": count // 2,
                      "three_dropped": count - 3}, positive=True, params={"n": n, "ask": "groups"},
                     steps=[f"Grup büyüklüğü {ek(n, 'in')} bir bölenidir: {listed(divisors(n))} ({count} bölen).",
                            f"1 (en az 2 kişi) ve {n} (tek grup) olamaz: {count} {M} 2 = {count - 2}."])
    return Draft(f"Aynı büyüklükteki {n} kare karonun hepsi kullanılarak tek parça, dikdörtgen biçiminde bir zemin "
                 f"döşenecektir.[br]Kenarlarının yerleri önemsiz olmak üzere kaç farklı dikdörtgen elde edilir?",
                 (count + 1) // 2, {"order_counted": count, "all_plus_one": count + 1,
                                    "one_by_n_dropped": (count + 1) // 2 - 1, "square_missed": count // 2,
                                    "square_assumed": count // 2 + 1},
                 positive=True, params={"n": n, "ask": "rectangles"},
                 steps=[f"Kenarların çarpımı {n} olmalıdır: " + ", ".join(f"{a} · {n // a}" for a in divisors(n) if a * a <= n) + ".",
                        f"Bu çiftlerin sayısı {(count + 1) // 2}."])


@family(3, 2)
def garden_fence(rng, v):
    n, _ = _composite(rng, 400)
    sides = [(a, n // a) for a in divisors(n) if a <= n // a]
    if v == 0:
        best = min(2 * (a + b) for a, b in sides)
        return Draft(f"Kenar uzunlukları metre cinsinden tam sayı olan dikdörtgen biçiminde bir bahçenin alanı {n} m²'dir."
                     f"[br]Bahçenin çevresine tel çekmek için [b]en az[/b] kaç metre tel gerekir?", best,
                     {"half_perimeter": best // 2, "longest": 2 * (1 + n), "area_as_perimeter": n,
                      "square_root_times_four": 4 * int(n ** 0.5)}, positive=True, params={"n": n, "ask": "min"},
                     steps=[f"Kenarlar çarpımı {n} olan tam sayılardır; çevre, kenarlar birbirine en yakınken en küçüktür.",
                            f"Birbirine en yakın kenarlar {sides[-1][0]} m ve {sides[-1][1]} m.",
                            f"Çevre = 2 · ({sides[-1][0]} + {sides[-1][1]}) = {best}."])
    low, high = rng.randint(2, 4), rng.randint(15, 30)
    sizes = [d for d in divisors(n) if low < d < high]
    if len(sizes) < 2:
        return garden_fence(rng, v)
    return Draft(f"Bir kutudaki {n} çikolata, sayısı {ek(low, 'den')} fazla ve {ek(high, 'den')} az olan bir grup "
                 f"çocuğa eşit olarak ve hiç artmadan paylaştırılacaktır.[br]Çocuk sayısı kaç farklı değer alabilir?",
                 len(sizes), {"ends_included": len([d for d in divisors(n) if low <= d <= high]),
                              "all_divisors": len(divisors(n)), "one_missed": len(sizes) - 1,
                              "range_size": high - low - 1}, positive=True, params={"n": n, "low": low, "high": high},
                 steps=[f"Çocuk sayısı {ek(n, 'in')} bir bölenidir: {listed(divisors(n))}.",
                        f"{ek(low, 'den')} büyük, {ek(high, 'den')} küçük olanlar {listed(sizes)}; sayıları {len(sizes)}."])



# Statement items ---------------------------------------------------------------

DIVISIBILITY_CONDITIONS = [("n, 6 ile tam bölünebilen bir doğal sayıdır", "n % 6 == 0"),
                           ("n, 12 ile tam bölünebilen bir doğal sayıdır", "n % 12 == 0"),
                           ("n, 15 ile tam bölünebilen bir doğal sayıdır", "n % 15 == 0"),
                           ("n, hem 4 hem 9 ile tam bölünebilen bir doğal sayıdır", "n % 4 == 0 and n % 9 == 0")]
# The natural numbers the statements are judged over: 0 is one (a multiple of every number).
NATURALS = list(range(0, 721))
DIVISIBILITY_STATEMENTS = [("n, 3 ile tam bölünür.", "n % 3 == 0"), ("n, 12 ile tam bölünür.", "n % 12 == 0"),
                           ("n + 3, 3 ile tam bölünür.", "(n + 3) % 3 == 0"), ("n², 4 ile tam bölünür.", "n**2 % 4 == 0"),
                           ("n, 9 ile tam bölünür.", "n % 9 == 0"), ("n + 1 tek sayıdır.", "(n + 1) % 2 == 1"),
                           ("2n, 12 ile tam bölünür.", "2*n % 12 == 0"), ("n, 5 ile tam bölünür.", "n % 5 == 0"),
                           ("n'nin birler basamağı 0'dır.", "n % 10 == 0"), ("n + 2, 2 ile tam bölünür.", "(n + 2) % 2 == 0"),
                           ("n tek sayıdır.", "n % 2 == 1"), ("n + 3, 6 ile tam bölünür.", "(n + 3) % 6 == 0")]


_LINEAR_REMAINDER = re.compile(r"^\(?(?:(\d+)\*)?n(?: \+ (\d+))?\)? % (\d+) == ([01])$")


def divisibility_reason(condition):
    """Why a statement about n holds or fails when n is a multiple of M: the
    remainder of a·n + c by d is c's whenever d divides a·M."""
    m = 0
    for n in NATURALS:
        if eval(condition, {}, {"n": n}):
            m = gcd(m, n)

    def why(expression, verdict):
        if verdict == "sometimes":
            return None
        if expression == "n**2 % 4 == 0" and m % 2 == 0:
            return f"n = {m}k çift olduğundan n² = 4 · (n/2)², 4'e bölünür"
        found = _LINEAR_REMAINDER.match(expression)
        if not found:
            return None
        a, c, d = int(found.group(1) or 1), int(found.group(2) or 0), int(found.group(3))
        if (a * m) % d:
            return None
        shown = ("n" if a == 1 else f"{a}n") + (f" + {c}" if c else "")
        return f"n = {m}k olduğundan {shown} sayısının {ek(d, 'e')} bölümünden kalan {ek(c % d, 'dir')}"
    return why


@family(2, 2)
def divisibility_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(DIVISIBILITY_CONDITIONS)
        draft = statement_draft(rng, f"{shown}.[br]Buna göre,", condition, {"n": NATURALS},
                                DIVISIBILITY_STATEMENTS, "sure" if v == 0 else "false", reason=divisibility_reason(condition))
    return draft


UNIT = {
    "no": 2,
    "name": "Bölme ve Bölünebilme",
    "topics": [
        ("Bölme ve Kalan", [dividend, remainder_shift, largest_dividend, unknown_divisor, two_remainders,
                            calendar_clock, packing, repeating_pattern]),
        ("Bölünebilme Kuralları", [divisibility_statements, missing_digit_three_nine, last_digit_rule, remainder_by_rule, which_divisible,
                                   two_missing_digits, rule_of_eleven, smudged_price, factory_packs]),
        ("Asal Sayılar ve Asal Çarpanlar", [prime_factors, which_prime, primes_between, prime_powers, prime_equation,
                                            prime_rows, prime_rectangle]),
        ("Pozitif Bölenler", [divisor_count, divisor_sum, special_divisors, exponent_from_count, square_divisors, groups,
                              garden_fence]),
    ],
}
