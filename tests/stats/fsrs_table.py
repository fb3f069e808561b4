# FSRS-4.5 with its default weights, written apart from src/stats/fsrs.cpp: the
# stability, difficulty and due day after each answer history of
# tests/stats/review_schedule_test.cpp (run: python3 tests/stats/fsrs_table.py).
import math
w=[0.4872,1.4003,3.7145,13.8206,5.1618,1.2298,0.8975,0.031,1.6474,0.1367,1.0461,2.1072,0.0793,0.3246,1.587,0.2272,2.8755]
F=19/81; DEC=-0.5
clamp=lambda d:min(10,max(1,d))
def R(t,s): return (1+F*t/s)**DEC
def d0(g): return clamp(w[4]-(g-3)*w[5])
def first(g): return w[g-1], d0(g)
def review(s,d,t,g):
    r=R(t,s)
    if g==1: ns=w[11]*d**(-w[12])*((s+1)**w[13]-1)*math.exp(w[14]*(1-r))
    else: ns=s*(math.exp(w[8])*(11-d)*s**(-w[9])*(math.exp(w[10]*(1-r))-1)*(w[15] if g==2 else 1)*(w[16] if g==4 else 1)+1)
    nd=clamp(w[7]*d0(3)+(1-w[7])*(d-w[6]*(g-3)))
    return ns,nd
def ivl(s): return max(1,min(36500,round(s)))
# histories: list of (day, grade)
hist={
 'A':[(0,1)],
 'B':[(0,3)],
 'C':[(0,3),(4,3)],
 'D':[(0,3),(4,1)],
 'E':[(0,3),(10,3)],
 'F':[(0,1),(1,3)],
}
for k,h in hist.items():
    s,d=first(h[0][1]); last=h[0][0]
    for day,g in h[1:]:
        s,d=review(s,d,day-last,g); last=day
    print(k, f"S={s:.4f} D={d:.4f} last={last} due={last+ivl(s)}")
