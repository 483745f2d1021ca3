/*
 * Holds the CSS and JavaScript that the page writer embeds unchanged in its style and script
 * elements. Both rely on names the writer emits: the ids map, tip and data, the class hit and the
 * attributes data-n, data-v, data-r and data-k, so a rename has to be made on both sides.
 */
#include "map/web_page_script.h"

namespace map {

// The hit layer is stretched over the picture, so both shrink together in a narrow window. Its
// paths have a black fill at opacity 0 because a fill of none would not catch the pointer. The
// tooltip ignores the pointer so that it does not cut off the area beneath it.
const char* const WebPageStyle = R"(
body{font-family:sans-serif;margin:1em;color:#000;background:#fff}
h1{font-size:1.3em}
.map{position:relative;display:inline-block;max-width:100%;line-height:0}
.map>svg{display:block;max-width:100%;height:auto}
.map>svg.hit{position:absolute;left:0;top:0;width:100%;height:100%}
.hit path{fill:#000;fill-opacity:0;stroke:none;cursor:default}
.hit path:hover,.hit path:focus{fill-opacity:.18;outline:none}
.hit path:focus{stroke:#000;stroke-width:2;vector-effect:non-scaling-stroke}
#tip{position:absolute;z-index:1;pointer-events:none;background:#ffffe8;border:1px solid #333;padding:.3em .5em;
font-size:14px;line-height:1.4;white-space:nowrap;box-shadow:1px 1px 3px rgba(0,0,0,.3)}
#tip[hidden]{display:none}
.legend{list-style:none;padding:0;font-family:monospace;white-space:pre}
table{border-collapse:collapse;margin-top:1em}
th,td{border:1px solid #999;padding:.15em .5em}
td.n{text-align:right}
th button{font:inherit;font-weight:bold;border:0;background:none;padding:0;cursor:pointer}
th[aria-sort=ascending] button::after{content:" \25B2"}
th[aria-sort=descending] button::after{content:" \25BC"}
)";

// The tooltip is unhidden before it is measured, as a hidden element has no size. It sits 12
// pixels right of and below the pointer and flips over at an edge: in a box 400 wide, with the
// pointer at 350 and a tip of 100, left becomes 238. Only a mouse leaving hides it, so it stays
// after a tap. In sorting, empty keys are settled before the direction is applied and thus stay
// last both ways.
const char* const WebPageScript = R"(
(function(){
var box=document.getElementById('map'),hit=box.querySelector('svg.hit'),tip=document.getElementById('tip');
function line(t,cls){var d=document.createElement('div');d.textContent=t;if(cls)d.className=cls;tip.appendChild(d);}
function show(p,x,y){
tip.textContent='';line(p.getAttribute('data-n'),'name');
var v=p.getAttribute('data-v'),r=p.getAttribute('data-r');
if(v!==null)line('値: '+(v===''?'なし':v));
if(r)line('区分: '+r);
tip.hidden=false;
var b=box.getBoundingClientRect(),l=x-b.left+12,t=y-b.top+12;
if(l+tip.offsetWidth>b.width)l=Math.max(0,x-b.left-tip.offsetWidth-12);
if(t+tip.offsetHeight>b.height)t=Math.max(0,y-b.top-tip.offsetHeight-12);
tip.style.left=l+'px';tip.style.top=t+'px';}
function hide(){tip.hidden=true;}
function area(e){return e.target.closest&&e.target.closest('path[data-n]');}
function at(e){var p=area(e);if(p)show(p,e.clientX,e.clientY);else hide();}
hit.addEventListener('pointermove',at);
hit.addEventListener('pointerdown',at);
hit.addEventListener('pointerleave',function(e){if(e.pointerType==='mouse')hide();});
hit.addEventListener('focusin',function(e){var p=area(e);if(!p)return;var r=p.getBoundingClientRect();show(p,r.left+r.width/2,r.top+r.height/2);});
hit.addEventListener('focusout',hide);
document.addEventListener('keydown',function(e){if(e.key==='Escape')hide();});
var table=document.getElementById('data');if(!table)return;
var body=table.tBodies[0],heads=table.tHead.rows[0].cells;
function key(row,c){var d=row.cells[c],k=d.getAttribute('data-k');
if(k===null)return{s:d.textContent};return k===''?null:{n:Number(k)};}
Array.prototype.forEach.call(heads,function(th,c){th.querySelector('button').addEventListener('click',function(){
var up=th.getAttribute('aria-sort')!=='ascending';
Array.prototype.forEach.call(heads,function(h){h.removeAttribute('aria-sort');});
th.setAttribute('aria-sort',up?'ascending':'descending');
var rows=Array.prototype.slice.call(body.rows);
rows.sort(function(x,y){var a=key(x,c),b=key(y,c);
if(a===null||b===null)return(a===null)-(b===null);
var o='n' in a?a.n-b.n:a.s.localeCompare(b.s,'ja');return up?o:-o;});
rows.forEach(function(r){body.appendChild(r);});});});
})();
)";

}  // namespace map
