// Tags English text with wink-pos-tagger for bench/tagger_agreement.py.
//
// Reads one sentence a line on standard input and writes, for each line,
// one line of JSON: the tokens as [text, Penn Treebank tag] pairs.  The
// package is found through NODE_PATH (bench/tagger_agreement.py sets it to
// the folder it was installed in; see there how to install it).
'use strict';

const readline = require('readline');
const tagger = require('wink-pos-tagger')();

const out = [];
readline
    .createInterface({input: process.stdin, crlfDelay: Infinity})
    .on('line', (line) => {
      const tokens = line.trim() === '' ? [] : tagger.tagSentence(line);
      out.push(JSON.stringify(tokens.map((t) => [t.value, t.pos])));
    })
    .on('close', () => {
      process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
    });
