"""Unit 7: Problemler."""
from fractions import Fraction as F

from model import Draft
from math import gcd

from turkish import PEOPLE, ek, fraction_words, has_fraction_words, two_people


def numbers(rng):
    kind = rng.randrange(4)
    if kind == 0:
        a, b = rng.randint(2, 5), rng.randint(1, 20)
        x = rng.randint(3, 30)
        return Draft(f"Bir sayının {a} katı ile {ek(b, 'in')} toplamı {ek(a * x + b, 'dir')}.[br]Bu sayı kaçtır?", x,
                     [x + 1, F(a * x + b, a), (a * x - b) // a if (a * x - b) % a == 0 else x + 2, a * x, x - 1],
                     positive=True)
    if kind == 1:
        while True:
            p, q = rng.randint(2, 4), rng.randint(5, 7)
            c, d = rng.randint(2, 20), rng.randint(2, 20)
            if (c + d) % (q - p) == 0:
                break
        x = (c + d) // (q - p)
        return Draft(f"Hangi sayının {p} katının {c} fazlası, aynı sayının {q} katının {d} eksiğine eşittir?", x,
                     [F(abs(c - d), q - p) if c != d else x + 1, x + 1, x - 1, c + d, (c + d) // 2 if c + d > 2 else x + 3],
                     positive=True)
    if kind == 2:
        k = rng.randint(2, 6)
        small = rng.randint(5, 40)
        total = small * (k + 1)
        return Draft(f"Toplamları {total} olan iki sayıdan büyüğü, küçüğünün {k} katıdır.[br]Büyük sayı kaçtır?", k * small,
                     [small, total - small + k, total // k, k * small + k, total // 2], positive=True)
    (a, a_gen, _, _), (b, b_gen, _, _) = two_people(rng)
    k, extra = rng.randint(2, 4), rng.choice([10, 15, 20, 25, 30, 40, 50])
    b_money = rng.randint(3, 20) * 10
    a_money = k * b_money + extra
    return Draft(f"{a_gen} parası, {b_gen} parasının {k} katından {extra} TL fazladır. İkisinin toplam parası "
                 f"{a_money + b_money} TL'dir.[br]Buna göre {a_gen} parası kaç TL'dir?", a_money,
                 [b_money, a_money - extra, a_money + extra, (a_money + b_money) // 2, k * b_money - extra], positive=True)


def fractions(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            f1 = F(1, rng.choice([2, 3, 4, 5]))
            f2 = F(rng.randint(1, 3), rng.choice([3, 4, 5]))
            if f2 >= 1 or not has_fraction_words(f2):
                continue
            rest = (1 - f1) * (1 - f2)
            left = rng.randint(10, 90)
            total = F(left) / rest
            if total.denominator == 1 and total <= 600:
                break
        total = int(total)
        naive = F(left) / (1 - f1 - f2) if f1 + f2 < 1 else F(total + 30)
        return Draft(f"Bir öğrenci okuduğu kitabın önce {fraction_words(f1, 'sini')}, sonra kalan sayfaların "
                     f"{fraction_words(f2, 'sini')} okuyor.[br]Geriye {left} sayfa kaldığına göre kitap kaç sayfadır?",
                     total, [naive if naive.denominator == 1 else total + 30, left * 2, total - left, total + left, total * 2],
                     positive=True)
    if kind == 1:
        while True:
            f = F(rng.randint(1, 5), rng.choice([3, 4, 5, 6, 7, 8]))
            if f < 1 and has_fraction_words(f):
                break
        money = rng.randint(3, 20) * f.denominator * 10
        spent = int(money * f)
        name, genitive, _, _ = rng.choice([p for p in PEOPLE])
        return Draft(f"{name} parasının {fraction_words(f, 'sini')} harcadığında geriye {money - spent} TL kalıyor.[br]"
                     f"Buna göre {genitive} başlangıçta kaç TL parası vardı?",
                     money, [spent, money - spent, money + spent, 2 * (money - spent)], positive=True)
    while True:
        f = F(rng.randint(1, 4), rng.choice([3, 4, 5, 6, 8]))
        g = F(rng.randint(2, 7), rng.choice([3, 4, 5, 6, 8]))
        if f < g < 1 and has_fraction_words(f) and has_fraction_words(g):
            break
    unit = f.denominator * g.denominator // gcd(f.denominator, g.denominator)
    full = unit * rng.randint(2, 12) * 10
    poured = int((g - f) * full)
    return Draft(f"{fraction_words(f, 'si').capitalize()} dolu olan bir su deposuna {poured} litre su eklenince deponun "
                 f"{fraction_words(g, 'si')} doluyor.[br]Bu depo tamamen dolduğunda kaç litre su alır?", full,
                 [int(full * f) + poured, poured * g.denominator, full + poured, full - poured, full // 2], positive=True)


def ages(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            child = rng.randint(4, 15)
            m = rng.randint(3, 6)
            t = rng.randint(2, 12)
            later = F(m * child + t, child + t)
            if later.denominator == 1 and later > 1 and (m - 1) * child >= 18:
                break
        parent = rng.choice(["annenin", "babanın"])
        kid = rng.choice(["kızının", "oğlunun"])
        return Draft(f"Bir {parent} yaşı {kid} yaşının {m} katıdır. {t} yıl sonra {parent} yaşı {kid} yaşının "
                     f"{int(later)} katı olacaktır.[br]Buna göre {parent} bugünkü yaşı kaçtır?",
                     m * child, [child, m * child + t, (m - 1) * child, m * child - t, m * (child + 1)], positive=True)
    if kind == 1:
        while True:
            son = rng.randint(6, 20)
            t = rng.randint(2, 5)
            m = rng.randint(3, 6)
            father = m * (son - t) + t
            if son - t > 1 and father - son >= 20:
                break
        (a, a_gen, _, _), _ = two_people(rng)
        return Draft(f"{a} ile babasının yaşları toplamı {ek(son + father, 'dir')}. {t} yıl önce babasının yaşı "
                     f"{a_gen} yaşının {m} katıydı.[br]Buna göre {a} bugün kaç yaşındadır?", son,
                     [son - t, son + t, father, (son + father) // (m + 1), son + 1], positive=True)
    (a, a_gen, _, _), (b, b_gen, _, _) = two_people(rng)
    diff = rng.randint(2, 9)
    younger = rng.randint(5, 20)
    t = rng.randint(3, 10)
    total_later = 2 * younger + diff + 2 * t
    return Draft(f"{a}, {_from(b)} {diff} yaş büyüktür. {t} yıl sonra yaşları toplamı {total_later} olacaktır.[br]"
                 f"Buna göre {a} bugün kaç yaşındadır?",
                 younger + diff, [younger, younger + diff + t, (total_later - diff) // 2, younger + diff - 1,
                                  (total_later + diff) // 2], positive=True)


_ABLATIVE = {"Ali": "Ali'den", "Ayşe": "Ayşe'den", "Mehmet": "Mehmet'ten", "Zeynep": "Zeynep'ten", "Can": "Can'dan",
             "Elif": "Elif'ten", "Emre": "Emre'den", "Selin": "Selin'den", "Burak": "Burak'tan", "Deniz": "Deniz'den",
             "Kerem": "Kerem'den", "Ece": "Ece'den", "Murat": "Murat'tan", "Derya": "Derya'dan", "Oğuz": "Oğuz'dan",
             "Gül": "Gül'den"}


def _from(name):
    return _ABLATIVE[name]


def work(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            a, b = rng.randint(3, 30), rng.randint(3, 30)
            if a != b and (a * b) % (a + b) == 0:
                break
        (p, _, _, _), (q, _, _, _) = two_people(rng)
        together = a * b // (a + b)
        return Draft(f"{p} bir işi tek başına {a} günde, {q} aynı işi tek başına {b} günde bitirebiliyor.[br]İkisi birlikte "
                     f"bu işi kaç günde bitirir?", together, [(a + b) // 2, a + b, abs(a - b), together + 1, together - 1],
                     positive=True)
    if kind == 1:
        while True:
            fill, drain = rng.randint(2, 12), rng.randint(3, 20)
            if drain > fill and (fill * drain) % (drain - fill) == 0:
                break
        hours = fill * drain // (drain - fill)
        return Draft(f"Bir havuzu A musluğu tek başına {fill} saatte dolduruyor, B musluğu ise dolu havuzu {drain} saatte "
                     f"boşaltıyor.[br]Havuz boşken iki musluk birlikte açılırsa havuz kaç saatte dolar?", hours,
                     [fill * drain // (drain + fill) if (fill * drain) % (drain + fill) == 0 else hours + 2, drain - fill,
                      fill + drain, hours - 1, hours + 3], positive=True)
    while True:
        workers, days = rng.randint(3, 12), rng.randint(4, 24)
        new_workers = rng.randint(2, 16)
        if new_workers != workers and (workers * days) % new_workers == 0:
            break
    return Draft(f"{workers} işçi bir işi {days} günde bitiriyor.[br]Aynı güçteki {new_workers} işçi bu işi kaç günde "
                 f"bitirir?", workers * days // new_workers,
                 [F(days * new_workers, workers) if (days * new_workers) % workers == 0 else days + 1, days,
                  workers * days // new_workers + 2, workers + days - new_workers], positive=True)


def motion(rng):
    kind = rng.randrange(4)
    if kind == 0:
        v1, v2 = rng.randint(4, 12) * 10, rng.randint(3, 10) * 10
        t = rng.randint(2, 6)
        d = (v1 + v2) * t
        return Draft(f"Aralarında {d} km bulunan iki şehirden, saatteki hızları {v1} km ve {v2} km olan iki araç aynı anda "
                     f"birbirlerine doğru yola çıkıyor.[br]Araçlar kaç saat sonra karşılaşır?", t,
                     [F(d, abs(v1 - v2)) if v1 != v2 and d % abs(v1 - v2) == 0 else t + 2, t + 1, t - 1 if t > 1 else t + 3,
                      d // v1 if d % v1 == 0 else t * 2], positive=True)
    if kind == 1:
        v, t = rng.randint(4, 10) * 10, rng.randint(2, 6)
        d = v * t
        faster = rng.choice([k for k in range(10, 60, 10) if d % (v + k) == 0] or [0])
        if faster == 0:
            return motion(rng)
        return Draft(f"Bir araç A şehrinden B şehrine saatte {v} km hızla {t} saatte gidiyor.[br]Dönüşte hızını saatte "
                     f"{faster} km artırırsa B'den A'ya kaç saatte döner?", d // (v + faster),
                     [t - 1 if d // (v + faster) != t - 1 else t + 1, t, F(d, v - faster) if v > faster and d % (v - faster) == 0 else t + 2,
                      d // (v + faster) + 1], positive=True)
    if kind == 2:
        while True:
            v1, v2 = rng.randint(3, 12) * 10, rng.randint(3, 12) * 10
            if v1 != v2 and (2 * v1 * v2) % (v1 + v2) == 0:
                break
        avg = 2 * v1 * v2 // (v1 + v2)
        return Draft(f"Bir araç bir yolu gidişte saatte {v1} km, dönüşte aynı yolu saatte {v2} km hızla alıyor.[br]Aracın "
                     f"gidiş-dönüş boyunca ortalama hızı saatte kaç km'dir?", avg,
                     [(v1 + v2) // 2 if (v1 + v2) % 2 == 0 else avg + 5, avg + 2, avg - 2, abs(v1 - v2)], positive=True)
    v = rng.randint(3, 12) * 10
    minutes = rng.choice([15, 30, 45, 90, 120, 150])
    dist = F(v * minutes, 60)
    if dist.denominator != 1:
        return motion(rng)
    return Draft(f"Saatte {v} km hızla giden bir araç {minutes} dakikada kaç km yol alır?", dist,
                 [v * minutes // 100, dist * 2, dist + v, F(v, 2) if F(v, 2) != dist else dist + 10], positive=True)


UNIT = {
    "no": 7,
    "name": "Problemler",
    "topics": [
        ("Sayı Problemleri", numbers),
        ("Kesir Problemleri", fractions),
        ("Yaş Problemleri", ages),
        ("İşçi ve Havuz Problemleri", work),
        ("Hareket Problemleri", motion),
    ],
}
