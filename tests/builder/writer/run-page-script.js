// Runs the script of a settings page against a small model of the page's
// elements, then replays taps and page-function calls, and prints what the
// page asked for: "navigate ADDRESS" per request, then "img ID SRC" and
// "html ID TEXT" for every image and element with an id. A script error ends
// the run with exit status 1.
//
//   node run-page-script.js PAGE.html ACTION...
//
// ACTION is "tap:ID" (the element with that id), "tap:CLASS#N" (the N-th
// element whose class attribute is exactly CLASS, from 0) or
// "call:FUNCTION:ARG:ARG" (arguments "true" and "false" become booleans).
'use strict';
const fs = require('fs');

const [pagePath, ...actions] = process.argv.slice(2);
const html = fs.readFileSync(pagePath, 'utf8');
const body = html.slice(html.indexOf('<body'), html.indexOf('<script>'));
const script = html.slice(html.indexOf('<script>') + 8, html.lastIndexOf('</script>'));

const elements = [];
const root = { tagName: 'BODY', id: '', parentNode: null, listeners: [] };
const stack = [root];
const tag = /<(\/?)(div|span|img)\b([^>]*)>/g;
for (let match; (match = tag.exec(body)) !== null;) {
  if (match[1] === '/') {
    const closed = stack.pop();
    closed.innerHTML = body.slice(closed.contentStart, match.index);
    continue;
  }
  const attributes = {};
  for (const pair of match[3].matchAll(/([a-z-]+)="([^"]*)"/g)) {
    attributes[pair[1]] = pair[2];
  }
  const className = attributes.class || '';
  const element = {
    tagName: match[2].toUpperCase(),
    id: attributes.id || '',
    className,
    classList: { contains: (name) => className.split(/\s+/).includes(name) },
    src: attributes.src,
    parentNode: stack[stack.length - 1],
    listeners: [],
    contentStart: match.index + match[0].length,
    addEventListener(type, listener) {
      if (type === 'click') {
        this.listeners.push(listener);
      }
    },
  };
  elements.push(element);
  if (match[2] !== 'img') {
    stack.push(element);
  }
}

const requests = [];
const timers = [];
const document = {
  getElementsByTagName: (name) => elements.filter((e) => e.tagName === name.toUpperCase()),
  getElementById: (id) => elements.find((e) => e.id === id) || null,
};
const window = {};
Object.defineProperty(window, 'location', { set: (address) => requests.push(address) });
const setTimeout = (callback) => timers.push(callback);

try {
  const page = new Function('document', 'window', 'setTimeout',
    script + '\nreturn { changeCheckbox: typeof changeCheckbox === "function" ? changeCheckbox : undefined,' +
    ' changeSummary: typeof changeSummary === "function" ? changeSummary : undefined,' +
    ' changeRadioButton: typeof changeRadioButton === "function" ? changeRadioButton : undefined };')(
    document, window, setTimeout);

  for (const action of actions) {
    const [kind, what, ...args] = action.split(':');
    if (kind === 'call') {
      page[what](...args.map((a) => (a === 'true' ? true : a === 'false' ? false : a)));
      continue;
    }
    let target;
    if (what.includes('#')) {
      const [className, n] = what.split('#');
      target = elements.filter((e) => e.className === className)[Number(n)];
    } else {
      target = document.getElementById(what);
    }
    if (!target) {
      throw new Error('no element for ' + what);
    }
    const event = { target };
    for (let element = target; element; element = element.parentNode) {
      element.listeners.forEach((listener) => listener.call(element, event));
    }
    timers.splice(0).forEach((callback) => callback());
  }
} catch (error) {
  console.log('error ' + error.message);
  process.exit(1);
}

requests.forEach((address) => console.log('navigate ' + address));
elements.filter((e) => e.tagName === 'IMG').forEach((e) => console.log('img ' + e.id + ' ' + e.src));
elements.filter((e) => e.tagName !== 'IMG' && e.id).forEach((e) => console.log('html ' + e.id + ' ' + e.innerHTML.trim()));
