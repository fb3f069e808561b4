// Lighthouse's accessibility audits on the screens after the first one: a
// Lighthouse user flow (snapshot mode) over the page's mirror of the screen,
// driven through the mirror's own buttons as assistive technology does — the
// main menu, a practice question, the wrong-answer card, the rewarded ad of
// the reveal. Prints one JSON line: [{"screen", "failed": [audit ids],
// "applied": [the audits that had something to check]}].
//
//     node lighthouse_screens.mjs LIGHTHOUSE_HOME URL
// (LIGHTHOUSE_HOME: the folder npm installed lighthouse into; web_rows.py's cache.)
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [home, url] = process.argv.slice(2);
const modules = path.join(home, 'node_modules');
const puppeteer = createRequire(path.join(modules, 'package.json'))('puppeteer-core');
const { startFlow } = await import(pathToFileURL(path.join(modules, 'lighthouse', 'core', 'index.js')));

const browser = await puppeteer.launch({
  executablePath: process.env.CHROME_PATH || '/usr/bin/chromium',
  headless: 'new',
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader'],
});

// The mirror's buttons by the start of their names.
const findButton = (page, prefix) => page.waitForFunction(
  (p) => [...document.querySelectorAll('#ov-mirror button')].find((b) => b.textContent.startsWith(p)),
  { timeout: 15000 }, prefix);
async function press(page, prefix) {
  const button = await findButton(page, prefix);
  await button.evaluate((b) => { b.focus(); b.click(); });
  await new Promise((r) => setTimeout(r, 300));
}
const dialogNamed = (page, prefix, timeout) => page.waitForFunction(
  (p) => { const d = document.querySelector('#ov-mirror [role=dialog]'); return d && d.getAttribute('aria-label').startsWith(p); },
  { timeout }, prefix);
async function closeAdIfAny(page) {
  try {
    await dialogNamed(page, 'Test Ad', 8000);
    await press(page, 'Kapat');
  } catch (e) { /* no fill: the screen opens without an ad */ }
}

try {
  const page = await browser.newPage();
  const flow = await startFlow(page, { config: { extends: 'lighthouse:default',
                                                 settings: { onlyCategories: ['accessibility'] } } });
  await flow.navigate(url);
  await page.waitForFunction(() => window.Module && Module._ov_web_scene &&
                             Module.ccall('ov_web_scene', 'string', [], []).startsWith('HazirlikScene'),
                             { timeout: 30000 });
  try {
    await dialogNamed(page, '', 4000);
    await press(page, 'Anladım');   // the tutorial of a first visit
  } catch (e) { /* none */ }
  await flow.snapshot({ name: 'main menu' });
  await press(page, '10 Soru');
  await closeAdIfAny(page);
  await findButton(page, 'A: ');
  await flow.snapshot({ name: 'a practice question' });
  const right = +(await page.evaluate(() => Module.ccall('ov_web_text', 'string', ['string'], ['LoadQuestion.dogrucevap'])));
  await press(page, 'ABCDE'[right % 5] + ': ');
  await dialogNamed(page, '', 8000);
  await flow.snapshot({ name: 'the wrong-answer card' });
  await press(page, 'Doğru Cevabı Göster');
  await press(page, 'Reklamı İzle');
  await dialogNamed(page, 'Test Ad', 10000);
  await flow.snapshot({ name: 'the rewarded ad' });
  const result = await flow.createFlowResult();
  console.log(JSON.stringify(result.steps.map((step) => {
    const lhr = step.lhr;
    const failed = lhr.categories.accessibility.auditRefs
      .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
      .map((ref) => ref.id);
    const applied = lhr.categories.accessibility.auditRefs
      .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].scoreDisplayMode === 'binary').map((ref) => ref.id);
    return { screen: step.name || lhr.gatherMode, failed, applied };
  })));
} finally {
  await browser.close();
}
