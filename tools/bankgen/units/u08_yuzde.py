"""Unit 8: Yüzde, Kâr-Zarar ve Karışım."""
from fractions import Fraction as F

from model import Draft
from turkish import dec, num, percent


def pct_fmt(v):
    return percent(v) if F(v).denominator == 1 else "%" + dec(v)


def percentages(rng):
    kind = rng.randrange(4)
    if kind == 0:
        while True:
            p, q = rng.choice([10, 20, 25, 40, 50, 75]), rng.choice([10, 20, 30, 40, 60, 80])
            whole = rng.randint(2, 40) * 20
            part = F(whole * p, 100)
            answer = F(whole * q, 100)
            if part.denominator == 1 and answer.denominator == 1 and p != q:
                break
        return Draft(f"{percent(p, 'si')} {int(part)} olan sayının {percent(q, 'si')} kaçtır?", int(answer),
                     [whole, F(int(part) * q, p) + 10, F(int(part) * q, 100), int(answer) + int(part)],
                     positive=True, fmt=lambda v: dec(v))
    if kind == 1:
        p = rng.choice([10, 20, 25, 30, 40, 50])
        change = F(p * p, 100)
        return Draft(f"Bir ürünün fiyatı önce {percent(p)} artırılıyor, ardından yeni fiyat {percent(p)} indiriliyor.[br]"
                     f"Buna göre ürünün son fiyatı ilk fiyatına göre nasıl değişmiştir?",
                     f"{pct_fmt(change)} azalmıştır", ["Değişmemiştir", f"{pct_fmt(change)} artmıştır",
                                                      f"{pct_fmt(2 * change)} azalmıştır", f"{percent(p)} azalmıştır",
                                                      f"{pct_fmt(change / 2)} azalmıştır"], fmt=str, nearby=False)
    if kind == 2:
        p = rng.choice([10, 20, 25, 30, 40, 50, 60])
        x = rng.randint(2, 30) * 10
        more = F(x * (100 + p), 100)
        if more.denominator != 1:
            return percentages(rng)
        return Draft(f"Bir sayının {percent(p)} fazlası {int(more)} olduğuna göre, bu sayı kaçtır?", x,
                     [F(int(more) * (100 - p), 100), int(more) - p, F(int(more) * 100, 100 - p),
                      x + 10], positive=True, fmt=dec)
    total = rng.randint(3, 20) * 20
    part = rng.randint(1, total // 2)
    share = F(part * 100, total)
    if share.denominator != 1:
        return percentages(rng)
    return Draft(f"{total} kişilik bir toplulukta {part} kişi gözlük kullanmaktadır.[br]Bu toplulukta gözlük kullananların "
                 f"oranı yüzde kaçtır?", share, [F(part, total) * 10, 100 - share, share + 5, share * 2],
                 fmt=pct_fmt, positive=True)


def profit(rng):
    kind = rng.randrange(4)
    if kind == 0:
        cost = rng.randint(4, 40) * 10
        p = rng.choice([10, 20, 25, 30, 40, 50])
        price = F(cost * (100 + p), 100)
        return Draft(f"Maliyeti {cost} TL olan bir ürün {percent(p)} kârla satılıyor.[br]Bu ürünün satış fiyatı kaç TL'dir?",
                     price, [cost + p, F(cost * (100 - p), 100), F(cost * p, 100), price + 10], fmt=dec, positive=True)
    if kind == 1:
        cost = rng.randint(5, 40) * 10
        p = rng.choice([10, 20, 25, 30, 40])
        price = cost * (100 - p) // 100
        if cost * (100 - p) % 100:
            return profit(rng)
        return Draft(f"Bir satıcı {cost} TL'ye aldığı bir ürünü {price} TL'ye satıyor.[br]Satıcı bu satıştan yüzde kaç "
                     f"zarar etmiştir?", F(p), [F(cost - price, price) * 100, F(p + 5), F(100 - p), F(cost - price)],
                     fmt=lambda v: pct_fmt(v) if F(v).denominator == 1 else "%" + dec(round(F(v), 0)), positive=True)
    if kind == 2:
        while True:
            cost = rng.randint(5, 30) * 10
            gain = rng.choice([10, 20, 25, 30, 50])
            discount = rng.choice([10, 20, 25])
            sale = F(cost * (100 + gain), 100)
            label = sale * 100 / (100 - discount)
            if sale.denominator == 1 and label.denominator == 1:
                break
        return Draft(f"Etiket fiyatı {int(label)} TL olan bir ürün {percent(discount)} indirimle satıldığında satıcı "
                     f"{percent(gain)} kâr ediyor.[br]Bu ürünün maliyeti kaç TL'dir?", cost,
                     [int(sale), F(int(label) * (100 - gain - discount), 100), cost + 10, F(int(sale) * (100 - gain), 100)],
                     fmt=dec, positive=True)
    buy, n = rng.randint(2, 9) * 5, rng.randint(10, 40)
    sell = buy + rng.choice([5, 10, 15, 20])
    total = (sell - buy) * n
    return Draft(f"Bir manav tanesi {buy} TL'den aldığı karpuzların tanesini {sell} TL'den satıyor.[br]Manavın toplam "
                 f"kârı {total} TL olduğuna göre kaç karpuz satmıştır?", n,
                 [total // buy if total % buy == 0 else n + 5, total // sell if total % sell == 0 else n - 2, n + 10, n * 2],
                 positive=True)


def mixtures(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            p = rng.choice([10, 20, 25, 30, 40])
            mass = rng.randint(2, 12) * 10
            added = rng.randint(1, 6) * 5
            share = F(mass * p + added * 100, mass + added)
            if share.denominator == 1:
                break
        return Draft(f"Şeker oranı {percent(p)} olan {mass} kg şekerli suya {added} kg şeker ekleniyor.[br]Oluşan yeni "
                     f"karışımın şeker oranı yüzde kaçtır?", share,
                     [F(p + added), F(mass * p, mass + added), share + 5, F(mass * p + added * 100, mass)],
                     fmt=pct_fmt, positive=True)
    if kind == 1:
        while True:
            p, target = rng.choice([20, 25, 30, 40, 50]), rng.choice([10, 15, 20, 25])
            mass = rng.randint(2, 12) * 10
            if target >= p:
                continue
            water = F(mass * p, target) - mass
            if water.denominator == 1 and water > 0:
                break
        return Draft(f"Tuz oranı {percent(p)} olan {mass} gram tuzlu suya kaç gram saf su eklenirse karışımın tuz oranı "
                     f"{percent(target)} olur?", water, [F(mass * (p - target), 100), water + 10, mass, water * 2],
                     fmt=dec, positive=True)
    while True:
        p1, p2 = rng.sample([10, 20, 30, 40, 50, 60], 2)
        m1, m2 = rng.randint(1, 8) * 10, rng.randint(1, 8) * 10
        share = F(m1 * p1 + m2 * p2, m1 + m2)
        if share.denominator == 1 and m1 != m2:
            break
    return Draft(f"Alkol oranı {percent(p1)} olan {m1} litre karışım ile alkol oranı {percent(p2)} olan {m2} litre karışım "
                 f"birleştiriliyor.[br]Elde edilen karışımın alkol oranı yüzde kaçtır?", share,
                 [F(p1 + p2, 2), share + 5, share - 5, F(m1 * p1 + m2 * p2, 100)], fmt=pct_fmt, positive=True)


def interest(rng):
    kind = rng.randrange(3)
    if kind == 0:
        money = rng.randint(2, 40) * 500
        rate = rng.choice([8, 10, 12, 15, 20, 25])
        years = rng.randint(1, 4)
        gain = F(money * rate * years, 100)
        return Draft(f"Yıllık {percent(rate)} basit faizle bankaya yatırılan {num(money)} TL, {years} yıl sonunda kaç TL "
                     f"faiz getirir?", gain, [F(money * rate, 100), gain + money, gain * 2, F(money * rate * years, 1000)],
                     fmt=lambda v: num(v) if F(v).denominator == 1 else dec(v), positive=True)
    if kind == 1:
        money = rng.randint(2, 40) * 600
        rate = rng.choice([12, 15, 18, 24, 30])
        months = rng.choice([3, 4, 6, 8, 9])
        gain = F(money * rate * months, 1200)
        if gain.denominator != 1:
            return interest(rng)
        return Draft(f"{num(money)} TL, yıllık {percent(rate)} basit faizle {months} aylığına bankaya yatırılıyor.[br]"
                     f"Bu paranın getireceği faiz kaç TL'dir?", gain,
                     [F(money * rate, 100), F(money * rate * months, 100), gain * 2, gain + money],
                     fmt=lambda v: num(v) if F(v).denominator == 1 else dec(v), positive=True)
    rate = rng.choice([10, 12, 15, 20, 25])
    years = rng.randint(2, 5)
    money = rng.randint(2, 30) * 400
    gain = money * rate * years // 100
    if money * rate * years % 100:
        return interest(rng)
    return Draft(f"Yıllık {percent(rate)} basit faizle {years} yıl bankada kalan bir para {num(gain)} TL faiz getiriyor.[br]"
                 f"Bankaya yatırılan para kaç TL'dir?", money,
                 [gain * years, F(gain * 100, rate), money + gain, money // 2], fmt=lambda v: num(v) if F(v).denominator == 1
                 else dec(v), positive=True)


UNIT = {
    "no": 8,
    "name": "Yüzde, Kâr-Zarar ve Karışım",
    "topics": [
        ("Yüzde Problemleri", percentages),
        ("Kâr ve Zarar Problemleri", profit),
        ("Karışım Problemleri", mixtures),
        ("Faiz Problemleri", interest),
    ],
}
